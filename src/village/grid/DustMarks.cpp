#include "village/grid/DustMarks.h"

#include "platform/draw/Camera.h"
#include "platform/draw/Painter.h"

namespace zephrun {

namespace {

constexpr double FadeInSeconds = 0.25;

}

void DustMarks::add(Vec2 position, Sprite picture) {
    dust = std::move(picture);
    marks.push_back({position, Time::now()});
}

void DustMarks::draw(Painter& painter) {
    if (!dust || !Camera::main()) return;
    const Rect shape = dust->rect();
    const Rect view = Camera::main()->view().grown(shape.size());
    for (const Mark& mark : marks) {
        if (!view.contains(mark.position)) continue;
        const auto alpha = static_cast<float>(std::min(1.0, (Time::now() - mark.born) / FadeInSeconds));
        painter.picture(*dust, {mark.position + shape.min, mark.position + shape.max}, color.withAlpha(alpha));
    }
}

}  // namespace zephrun
