/*
 * Assembles clips from closures: a track writes a value for the current time, and a cue makes one
 * call at a moment. Animator drives both, passing each track a flag on the first step of a round.
 * Targets are held through Ref and tested before use, so a track or cue whose target tests false
 * does nothing. The length is fixed at construction, and the builder methods rely on it.
 */
#include "platform/motion/Clip.h"

#include <algorithm>

#include "platform/motion/Ease.h"

namespace platform {

namespace {

template <class T>
T sample(const Keyframes<T>& keys, const T& start, float time) {
    using glm::mix;
    // The start value acts as a key at 0. From 1 towards 1.3 at 0.2s, a time of 0.1 gives t = 0.5
    // and the value 1.15. A real key at 0s replaces it before anything is divided.
    Keyframe<T> before{0s, start};
    for (const Keyframe<T>& key : keys) {
        // Keys must be in ascending order. Of two keys at the same time the later takes over at
        // that moment, which makes a jump; the span divided by is never zero, because time lies
        // before this key and not before the last.
        if (time < key.time.count()) {
            const float t = (time - before.time.count()) / (key.time - before.time).count();
            return mix(before.value, key.value, eased(Ease::InOutSine, t));
        }
        before = key;
    }
    // Past the last key its value holds. Without keys this is the start value.
    return before.value;
}

template <class Target, class T, class Get, class Set>
auto keyedTrack(Target& target, Keyframes<T> keys, Get get, Set set) {
    return [target = Ref(target), keys = std::move(keys), start = T{}, get, set](float time, bool starting) mutable {
        if (!target) return;
        // Read when the round begins rather than when the clip is built, so the motion continues
        // from wherever the target is by then. The lambda is mutable to keep it between calls.
        if (starting) start = std::invoke(get, *target);
        std::invoke(set, *target, sample(keys, start, time));
    };
}

}  // namespace

Clip& Clip::loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::then(Clip next) {
    if (next_) {
        // Walks to the end of the chain, so a.then(b).then(c) plays a, b, c.
        next_->then(std::move(next));
    } else {
        next_ = std::make_shared<Clip>(std::move(next));
    }
    return *this;
}

Clip& Clip::position(Object& target, Keyframes<Vec2> keys) {
    tracks_.push_back(keyedTrack(target, std::move(keys), &Object::anchoredPosition, &Object::setAnchoredPosition));
    return *this;
}

Clip& Clip::scale(Object& target, Keyframes<float> keys) {
    Keyframes<Vec2> scales;
    for (const auto& [time, value] : keys) scales.push_back({time, Vec2(value)});
    return squash(target, std::move(scales));
}

Clip& Clip::squash(Object& target, Keyframes<Vec2> scales) {
    tracks_.push_back(keyedTrack(target, std::move(scales), &Object::scale,
                                 [](Object& object, Vec2 scale) { object.setScale(scale); }));
    return *this;
}

Clip& Clip::rotation(Object& target, Keyframes<float> degrees) {
    tracks_.push_back(keyedTrack(target, std::move(degrees), &Object::rotation, &Object::setRotation));
    return *this;
}

Clip& Clip::color(Graphic& target, Keyframes<Color> keys) {
    tracks_.push_back(keyedTrack(target, std::move(keys), &Graphic::color,
                                 [](Graphic& graphic, Color color) { graphic.color = color; }));
    return *this;
}

Clip& Clip::alpha(Graphic& target, Keyframes<float> keys) {
    // Only the alpha is written. Tracks run in the order they were added, so to combine this with
    // color(), which writes all four channels, add it afterwards.
    tracks_.push_back(keyedTrack(
        target, std::move(keys), [](Graphic& graphic) { return graphic.color.a; },
        [](Graphic& graphic, float alpha) { graphic.color.a = alpha; }));
    return *this;
}

Clip& Clip::frames(SpriteGraphic& target, std::vector<Sprite> pictures) {
    return track([target = Ref(target), pictures = std::move(pictures)](float progress) {
        // A progress of 1 would land one past the end, hence the clamp: with four pictures 0.5
        // shows index 2, and 1 gives 4, cut to 3. The list needs at least one picture, or at()
        // throws.
        const auto frame = static_cast<size_t>(progress * static_cast<float>(pictures.size()));
        if (target) target->sprite = pictures.at(std::min(frame, pictures.size() - 1));
    });
}

Clip& Clip::track(std::function<void(float)> apply) {
    tracks_.push_back(
        [length = length_, apply = std::move(apply)](float time, bool) { apply(length > 0 ? time / length : 1); });
    return *this;
}

Clip& Clip::picture(SpriteGraphic& target, Sprite picture, Seconds at) {
    return event(at, [target = Ref(target), picture = std::move(picture)] {
        if (target) target->sprite = picture;
    });
}

Clip& Clip::show(Object& target, bool shown, Seconds at) {
    return event(at, [target = Ref(target), shown] {
        if (target) target->setActive(shown);
    });
}

Clip& Clip::event(Seconds at, std::function<void()> call) {
    // A moment beyond the end would never be reached, so it is moved to the end.
    const float time = std::min(at.count(), length_);
    // Keeps the cues sorted by time; upper_bound puts equal times in the order they were added,
    // which is the order they fire in.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(call)});
    return *this;
}

}  // namespace platform
