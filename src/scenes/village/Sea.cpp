/*
 * Builds the sea of a level: a collider as large as the camera's bounds with the touch handler, a
 * foam picture that breathes around the island, and the Waves graphic. Waves keeps no state
 * between frames; it works out each crest and glint from the clock and the index of its spot, so
 * spots out of view can be skipped and still be right when they return.
 */
#include "platform/draw/Camera.h"
#include "platform/draw/Painter.h"
#include "platform/storage/Bundle.h"
#include "scenes/village/PieceParts.h"
#include "scenes/village/VillageScene.h"
#include "village/ambient/SeaTouchHandler.h"

namespace zephrun {

namespace {

constexpr int FoamOrder = -10, WaveOrder = -5;

/// Crests that drift and fade, and glints that twinkle, each spot at its own pace.
class Waves : public Graphic {
public:
    Sprite wave, glint;
    std::vector<Vec2> spots;

    void draw(Painter& painter) override {
        // The margin keeps spots just outside the view, whose crests and glints may still reach
        // into it.
        const Rect view = Camera::main()->view().grown(Vec2(3));
        for (size_t i = 0; i < spots.size(); ++i) {
            if (!view.contains(spots[i])) continue;
            // Shifts each spot's cycle by 0.618 of a period against the last, so neighbours in the
            // list don't move in step: spot 1 starts at 0.618, spot 2 at 0.236. The periods vary
            // too, between 4.5, 5.5 and 6.5 seconds.
            const double lead = 0.618 * static_cast<double>(i);
            const float drift = phase(4.5 + static_cast<double>(i % 3), lead);
            // A crest travels from -0.7 to 0.7 and is highest, largest and opaque halfway. Its
            // alpha is 0 at both ends, which hides the jump back to the start.
            show(painter, wave, spots[i] + Vec2(1.4f * drift - 0.7f, 0.2f * swell(drift)), 0.75f + 0.3f * swell(drift),
                 swell(drift));
            // The glint flares during the first quarter of its 3.1 seconds; after that the value
            // stays at 1, where swell is practically 0 and show draws nothing.
            const float twinkle = swell(std::min(1.0f, 4 * phase(3.1, 3 * lead)));
            show(painter, glint, spots[i] + directionOf(137.0f * static_cast<float>(i)), twinkle, twinkle);
        }
    }

private:
    static float phase(double period, double lead) {
        // Reduced to a fraction in double and only then narrowed, so long running times don't make
        // the motion coarse.
        return static_cast<float>(std::fmod(Time::now() / period + lead, 1.0));
    }
    static float swell(float progress) { return std::sin(progress * Pi); }

    static void show(Painter& painter, const Sprite& picture, Vec2 at, float scale, float alpha) {
        if (!picture || alpha < 0.01f) return;
        const Rect shape = picture->rect();
        painter.picture(*picture, {at + shape.min * scale, at + shape.max * scale}, Colors::White.withAlpha(alpha));
    }
};

}  // namespace

Template<Object> seaTemplate(const LevelDescription& level, const Bundle& bundle) {
    std::vector<Vec2> spots;
    std::ranges::transform(level.sea.spots, std::back_inserter(spots), pointOf);
    // Everything is captured by value, so the template needs neither the level nor the bundle when
    // it builds.
    return [spots, wave = bundle.sprite(level.sea.wave), glint = bundle.sprite(level.sea.glint),
            foam = bundle.sprite(level.sea.foam), island = pointOf(level.backgroundPosition),
            extent = Rect{pointOf(level.cameraMin), pointOf(level.cameraMax)}](Object& sea) -> Object& {
        sea.name = "Sea";
        sea.add<Collider>(Collider::box(extent.size(), extent.center()));
        sea.add<SeaTouchHandler>();
        auto& waves = sea.add<Waves>();
        waves.wave = wave;
        waves.glint = glint;
        waves.spots = spots;
        waves.sortingOrder = WaveOrder;

        SpriteRenderer& surf = addSprite(sea, foam, island);
        surf.sortingOrder = FoamOrder;
        sea.add<Animator>().play(Clip(4s)
                                     .loop()
                                     .scale(surf.object(), {{0s, 1}, {2s, 1.014f}, {4s, 1}})
                                     .alpha(surf, {{0s, 0.95f}, {2s, 0.35f}, {4s, 0.95f}}));
        return sea;
    };
}

}  // namespace zephrun
