/*
 * Collects marks and draws them with one shared picture, the one last given to add, each fading in
 * from its own birth time.
 */
#include "village/grid/DustMarks.h"

#include "platform/draw/Camera.h"
#include "platform/draw/Painter.h"

namespace zephrun {

namespace {

constexpr double FadeInSeconds = 0.25;
constexpr float GoldenAngle = 137.5f;
constexpr Vec2 Scatter{0.3f, 0.15f};

}  // namespace

void DustMarks::add(Vec2 position, Sprite picture) {
    dust = std::move(picture);
    // A little off the cell's middle, or the track would show the grid.
    const auto turn = static_cast<float>(marks.size());
    marks.push_back({position + directionOf(GoldenAngle * turn) * Scatter, Time::now()});
}

void DustMarks::draw(Painter& painter) {
    if (!dust || !Camera::main()) return;
    const Rect shape = dust->rect();
    // Marks are culled by their centre, so the view is widened by the picture's size to keep those
    // that only partly reach in.
    const Rect view = Camera::main()->view().grown(shape.size());
    for (const Mark& mark : marks) {
        if (!view.contains(mark.position)) continue;
        // A mark 0.1 s old has alpha 0.4; from 0.25 s on it stays at 1.
        const auto alpha = static_cast<float>(std::min(1.0, (Time::now() - mark.born) / FadeInSeconds));
        painter.picture(*dust, {mark.position + shape.min, mark.position + shape.max}, color.withAlpha(alpha));
    }
}

}  // namespace zephrun
