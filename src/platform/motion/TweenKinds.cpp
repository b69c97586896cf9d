/*
 * Builds the concrete tweens on top of TweenState. A maker that changes an object or graphic first
 * clears the way for its property, then reads the current value and starts a tween whose function
 * turns progress into a new value. Vectors share drive() for this, while rotation, colour and
 * plain numbers go to TweenState::start() themselves. Motions whose formula already shapes them
 * over time set a linear ease in place of the default.
 */
#include "platform/data/Random.h"
#include "platform/draw/Drawable.h"
#include "platform/motion/TweenState.h"

namespace platform {

namespace {

using Property = TweenState::Property;

/// One of an object's vectors.
struct Channel {
    Property property;
    Vec2 (Object::*get)() const;
    void (Object::*set)(Vec2);
};

constexpr Channel Scale{Property::Scale, &Object::scale, &Object::setScale};
constexpr Channel WorldPosition{Property::Position, &Object::position, &Object::setPosition};
// Shares its property with WorldPosition, so a slide and a move of one object replace each other.
constexpr Channel AnchoredPosition{Property::Position, &Object::anchoredPosition, &Object::setAnchoredPosition};

/// `value` gives the vector from its start and the progress.
template <class Value>
Tween drive(Object& target, const Channel& channel, Seconds time, Value value, bool returnsToRest = false) {
    // Must precede the reading of `from`: ending a punch puts the target back at rest, and the new
    // tween would otherwise start from a displaced value.
    TweenState::makeWay(target, channel.property);
    const auto apply = [&target, set = channel.set, from = (target.*channel.get)(), value = std::move(value)](float t) {
        (target.*set)(value(from, t));
    };
    return TweenState::start(target, channel.property, time, apply, returnsToRest);
}

Tween straightTo(Object& target, const Channel& channel, Vec2 to, Seconds time) {
    return drive(target, channel, time, [to](Vec2 from, float t) { return glm::mix(from, to, t); });
}

/// Half swings; a frame can show no more than one.
float swingsIn(Seconds time, int vibrato) {
    // Half a second at 10 gives 5, one second at 40 is held to 24, and 0.1 s at 10 is raised to 2.
    return std::max(2.0f, std::round(time.count() * static_cast<float>(std::min(vibrato, 24))));
}

Tween punch(Object& target, const Channel& channel, Vec2 reach, Seconds time, int vibrato, float elasticity) {
    const float swings = std::max(1.0f, swingsIn(time, vibrato) - 1);
    const float rebound = glm::clamp(elasticity, 0.0f, 1.0f);
    const auto value = [=](Vec2 rest, float t) {
        // The sine is 0 at the start and the fading factor at the end, so apply(1) lands on rest.
        // With 4 swings the first peak, near t = 0.125, comes to about 0.875 of reach; the next
        // goes the other way, scaled by rebound.
        const float swing = std::sin(t * swings * Pi) * (1 - t);
        return rest + reach * (swing < 0 ? swing * rebound : swing);
    };
    return drive(target, channel, time, value, true).ease(Ease::Linear);
}

Tween shake(Object& target, const Channel& channel, float strength, Seconds time, int vibrato) {
    const float swings = swingsIn(time, vibrato);
    const float heading = Random::real(0, 360);
    const auto value = [=](Vec2 rest, float t) {
        constexpr float TurnPerSwing = 67;
        // The direction changes only where the sine passes 0, so nothing jumps. With 5 swings, t =
        // 0.5 lies in the third, turned by 134 degrees.
        const Vec2 way = directionOf(heading + std::floor(t * swings) * TurnPerSwing);
        return rest + way * strength * std::sin(t * swings * Pi) * (1 - t) * 0.5f;
    };
    return drive(target, channel, time, value, true).ease(Ease::Linear);
}

/// A Catmull-Rom curve through `from` and the points.
Vec2 along(Vec2 from, const std::vector<Vec2>& points, float t) {
    const int last = static_cast<int>(points.size());
    // Index 0 is `from` and i is points[i - 1]. Indices past either end repeat the end point, and
    // an empty path stays at `from`.
    const auto point = [&](int i) { return i <= 0 || last == 0 ? from : points[std::min(i, last) - 1]; };
    // Each leg gets an equal share of the progress, whatever its length. With 3 points, t = 0.5
    // gives place 1.5, the middle of the leg from the first point to the second.
    const float place = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const int i = static_cast<int>(place);
    const float u = place - static_cast<float>(i);
    const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

}  // namespace

Tween scaleTo(Object& target, Vec2 scale, Seconds time) {
    return straightTo(target, Scale, scale, time);
}

Tween scaleTo(Object& target, float scale, Seconds time) {
    return scaleTo(target, Vec2(scale), time);
}

Tween moveTo(Object& target, Vec2 position, Seconds time) {
    return straightTo(target, WorldPosition, position, time);
}

Tween slideTo(Object& target, Vec2 anchoredPosition, Seconds time) {
    return straightTo(target, AnchoredPosition, anchoredPosition, time);
}

Tween moveAlong(Object& target, std::vector<Vec2> path, Seconds time) {
    return drive(target, WorldPosition, time,
                 [path = std::move(path)](Vec2 from, float t) { return along(from, path, t); });
}

Tween jumpTo(Object& target, Vec2 position, float height, int hops, Seconds time) {
    const auto value = [=](Vec2 from, float t) {
        // With 2 hops, t = 0.25 gives hop 0.5 and the full height, as 4 * 0.5 * 0.5 is 1. At t = 1
        // hop is 0, so the jump lands on its position.
        const float hop = glm::fract(t * static_cast<float>(hops));
        return glm::mix(from, position, t) + Vec2(0, 4 * height * hop * (1 - hop));
    };
    return drive(target, WorldPosition, time, value).ease(Ease::Linear);
}

Tween rotateTo(Object& target, float degrees, Seconds time) {
    TweenState::makeWay(target, Property::Rotation);
    return TweenState::start(target, Property::Rotation, time, [&target, from = target.rotation(), degrees](float t) {
        target.setRotation(glm::mix(from, degrees, t));
    });
}

Tween spiral(Object& target, Vec2 radius, float turns, Vec2 rise, Seconds time) {
    const float phase = Random::real(0, 360);
    const auto value = [=](Vec2 from, float t) {
        // The sine opens the circle to its full radius at half time and closes it again, which
        // leaves the start plus `rise`.
        return from + directionOf(phase + 360 * turns * t) * radius * std::sin(t * Pi) + rise * t;
    };
    return drive(target, AnchoredPosition, time, value).ease(Ease::Linear);
}

Tween punchScale(Object& target, Vec2 reach, Seconds time, int vibrato, float elasticity) {
    return punch(target, Scale, reach, time, vibrato, elasticity);
}

Tween punchPosition(Object& target, Vec2 reach, Seconds time, int vibrato, float elasticity) {
    return punch(target, AnchoredPosition, reach, time, vibrato, elasticity);
}

Tween shakeScale(Object& target, float strength, Seconds time, int vibrato) {
    return shake(target, Scale, strength, time, vibrato);
}

Tween fadeTo(Graphic& target, float alpha, Seconds time) {
    // Fades and colour changes share one property, so a fade stops a running colorTo where it is
    // and then changes only alpha.
    TweenState::makeWay(target, Property::Color);
    return TweenState::start(target, Property::Color, time, [&target, from = target.color.a, alpha](float t) {
        target.color.a = glm::mix(from, alpha, t);
    });
}

Tween colorTo(Graphic& target, Color color, Seconds time) {
    TweenState::makeWay(target, Property::Color);
    return TweenState::start(target, Property::Color, time, [&target, from = target.color, color](float t) {
        target.color = t == 1 ? color : mix(from, color, t);
    });
}

Tween tweenValue(const Tracked& owner, float from, float to, Seconds time, std::function<void(float)> apply) {
    // Without makeWay(), several numbers of one owner can run side by side.
    return TweenState::start(owner, Property::Value, time,
                             [from, to, apply = std::move(apply)](float t) { apply(glm::mix(from, to, t)); });
}

}  // namespace platform
