/*
 * Draws the tornado's funnel from flat pictures stacked along a bending axis. Each late step eases
 * a few values towards the tornado's strength, stun and motion, and draw changes none of them.
 * Place, width and colour at a height, from 0 at the foot to 1 at the crown, come from shared
 * functions, so outline, bands and flecks bend together. The pictures are painted from back to
 * front, with the flecks split into a far and a near half.
 */
#include "attack/tornado/TornadoFunnel.h"

#include "attack/tornado/TornadoMover.h"
#include "platform/draw/Painter.h"
#include "platform/motion/ParticleSystem.h"

namespace zephrun {

namespace {

constexpr int BandCount = 22;
constexpr float Height = 3.6f;
/// Lays a round picture on the ground.
constexpr float Squash = 0.35f;
// Equal to StartingStrength in TornadoMover.cpp, so a freshly reset tornado has no anger; change
// the two together.
constexpr float CalmStrength = 3;
constexpr float CalmSize = 1.15f, AngrySize = 1.8f;
constexpr float MostLean = 1.3f;
constexpr int CalmFlecks = 6, AngryFlecks = 26;
constexpr Color Night = Color::hex(0x232a55), Charge = Color::hex(0x6fe3ff);
constexpr Color Storm = Color::hex(0x4d4a6b), Shock = Color::hex(0xfff27a), Timber = Color::hex(0x9a6636);

/// Moves a value towards a goal, by that share of the gap in a second.
template <class T>
void approach(T& value, T goal, float rate) {
    // The cap makes a long frame land on the goal instead of passing it. At a rate of 5, a step of
    // 0.02 s closes a tenth of the gap.
    value += (goal - value) * std::min(1.0f, rate * Time::delta());
}

/// A steady number from 0 to 1 for each index, well spread.
float scatter(int index, float seed) {
    return glm::fract(index * seed);
}

float heightOfBand(int index) {
    // The power crowds the bands towards the narrow foot: the first gap is about 0.01 of the
    // height, the last about 0.07.
    return std::pow(index / (BandCount - 1.0f), 1.5f);
}

}  // namespace

void TornadoFunnel::onEnable() {
    anger = size = daze = 0;
    lean = Vec2(0);
    lastPosition = object().position();
}

void TornadoFunnel::onLateStep() {
    const TornadoMover& tornado = TornadoMover::Instance();
    const float strength = tornado.TornadoStrength();
    approach(anger, std::max(0.0f, (strength - CalmStrength) / (TornadoMover::maxTornadoStreanght - CalmStrength)), 5);
    approach(daze, tornado.IsStun() ? 1.0f : 0.0f, 8);
    approach(size, glm::mix(CalmSize, AngrySize, anger) * (1 - 0.2f * daze), 7);
    // Added up step by step, so a change of pace alters only the speed of the spin; multiplying
    // the whole time by the pace would make the bands jump.
    phase += Time::delta() * (1 + 0.7f * anger) * (1 - 0.8f * daze);

    const Vec2 position = object().position();
    const Vec2 behind = (std::exchange(lastPosition, position) - position) * Vec2(9, 3);
    approach(lean, glm::clamp(behind, -MostLean, MostLean), 6);

    crown->setLocalPosition(axisAt(1));
    crown->setScale(size);
    crown->get<Graphic>()->color = shadeAt(0.9f);
    body->sortingLayer = leaves->sortingLayer = sortingLayer;
    body->sortingOrder = leaves->sortingOrder = sortingOrder;
}

Vec2 TornadoFunnel::axisAt(float height) const {
    const float sway = std::sin(phase * 3.4f - height * 4.6f) * (0.26f + 0.14f * anger) * std::sqrt(height);
    const float shiver = std::sin(phase * 190 + height * 20) * 0.08f * daze;
    // Sway and lean vanish at the foot, which so stays at the tornado's position, while the square
    // bends the top most: a lean of 1.3 moves the crown by 1.3 and the middle by 0.325.
    return Vec2(sway + shiver, Height * height) * size + lean * height * height;
}

float TornadoFunnel::widthAt(float height) const {
    const float swell = 1 + 0.05f * std::sin(phase * 7 - height * 9);
    return (0.3f + 1.15f * std::pow(height, 1.3f)) * swell * size;
}

Color TornadoFunnel::shadeAt(float height) const {
    const Color shade = mix(body->color, Storm, 0.28f * (1 - height) + 0.5f * anger);
    return mix(shade, Charge, daze * (0.55f + 0.25f * std::sin(phase * 150)));
}

void TornadoFunnel::draw(Painter& painter) {
    painter.setTransform(object().world() * Affine::of(Vec2(0), 0, Vec2(size * 1.1f)));
    painter.picture(*shadow, shadow->rect(), Colors::White);
    const float spin = phase * 300 * TornadoMover::Instance().direction;
    drawFlat(painter, dust, Vec2(0), size * 1.25f, spin, body->color.withAlpha(0.85f));
    drawFlecks(painter, false);
    // Every rim goes down before the first band, so the rims show around the stack and not between
    // its bands.
    drawOutline(painter);
    drawBands(painter);
    drawLightning(painter);
    drawFlecks(painter, true);
}

void TornadoFunnel::drawFlat(Painter& painter, const Sprite& picture, Vec2 center, float scale, float degrees,
                             Color tint) const {
    // The turn is innermost, so the picture spins within its ellipse; turned after the squash, the
    // ellipse itself would tip over.
    painter.setTransform(object().world() * Affine::of(center, 0, {scale, scale * Squash}) *
                         Affine::of(Vec2(0), degrees, Vec2(1)));
    painter.picture(*picture, picture->rect(), tint);
}

// Sets the funnel off against snow and sand, as every building's outline does.
void TornadoFunnel::drawOutline(Painter& painter) const {
    constexpr float Width = 0.09f;
    for (int i = 0; i < BandCount; ++i) {
        const float height = heightOfBand(i);
        drawFlat(painter, rim, axisAt(height), widthAt(height) * 0.95f + Width, 0, mix(shadeAt(height), Night, 0.8f));
    }
}

void TornadoFunnel::drawBands(Painter& painter) const {
    for (int i = 0; i < BandCount; ++i) {
        const float height = heightOfBand(i);
        const float degrees = i * 47 - phase * (760 - 340 * height);
        const Color shade = shadeAt(height);
        drawFlat(painter, solidBands[i % 2], axisAt(height), widthAt(height), degrees, shade);
        if (i % 4 == 3) {
            const Color wisp = mix(shade, Colors::White, 0.6f).withAlpha(0.75f);
            drawFlat(painter, looseBand, axisAt(height), widthAt(height) * 1.3f + 0.15f, degrees * 1.3f, wisp);
        }
    }
}

void TornadoFunnel::drawFlecks(Painter& painter, bool inFront) const {
    const int count = static_cast<int>(glm::mix<float>(CalmFlecks, AngryFlecks, anger));
    for (int i = 0; i < count; ++i) {
        const float angle = i * 2.4f - phase * (4.5f + 2.5f * scatter(i, 0.37f));
        // Both passes work out the same angles and each draws its own half, so a fleck is painted
        // once in a frame, either behind the bands or before them.
        if ((std::sin(angle) < 0) != inFront) continue;
        const float height = glm::fract(scatter(i, 0.618f) + phase * 0.22f);
        const float orbit = widthAt(height) * 1.3f + 0.3f + 0.5f * scatter(i, 0.73f);
        const Vec2 center = axisAt(height) + Vec2(std::cos(angle), std::sin(angle) * Squash) * orbit;
        const size_t kind = i % flecks.size();
        const Color tint = kind == 0 ? leaves->color : Timber;
        const float scale = (0.3f + 0.2f * scatter(i, 0.29f)) * size;
        painter.setTransform(object().world() * Affine::of(center, angle * 110, Vec2(scale)));
        // Flecks climb and start again at the foot; fading out at both ends hides that jump. They
        // are opaque from about 0.21 to 0.79 of the height.
        painter.picture(*flecks[kind], flecks[kind]->rect(), tint.withAlpha(std::min(1.0f, 6 * height * (1 - height))));
    }
}

void TornadoFunnel::drawLightning(Painter& painter) const {
    constexpr float FromAnger = 0.6f, FlashesPerSecond = 1.1f, FlashShare = 0.16f;
    const float beat = phase * FlashesPerSecond;
    if (anger < FromAnger || glm::fract(beat) > FlashShare * anger) return;
    // The whole part of the beat picks the slant, so a bolt keeps it through its flash, within 25
    // degrees either way. At full anger it is lit for 16% of a beat.
    const float side = scatter(static_cast<int>(beat), 0.618f) - 0.5f;
    painter.setTransform(object().world() * Affine::of(axisAt(0.25f), side * 50, Vec2(size * 0.4f)));
    painter.picture(*bolt, bolt->rect(), Shock);
}

}  // namespace zephrun
