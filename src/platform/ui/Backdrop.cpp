/*
 * Fills its object's rectangle with one colour, or, when a hole is set, fills four bands around
 * the hole and then the hole's corners. Drawing and the pointer test both take the gap from the
 * other object's world rectangle, so it follows that object.
 */
#include "platform/ui/Backdrop.h"

#include "platform/draw/Painter.h"

namespace platform {

void Backdrop::draw(Painter& painter) {
    if (!hole) return painter.fill(object().rect(), color);
    // The rectangles below are already in world coordinates; the object's own transform would move
    // them a second time.
    painter.setTransform({});
    const Rect all = object().worldRect();
    const Rect gap = hole->worldRect();
    painter.fill({all.min, {all.max.x, gap.min.y}}, color);
    painter.fill({{all.min.x, gap.max.y}, all.max}, color);
    painter.fill({{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}}, color);
    painter.fill({{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}}, color);

    // A hole of 30 by 100 gets a radius of 15 rather than 22, so that opposite arcs do not cross.
    const float radius = std::min(holeRadius, std::min(gap.size().x, gap.size().y) / 2);
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        // Turns an anchor's 0 or 1 into -1 or 1: the bottom right (1, 0) points to (1, -1).
        const Vec2 outwards = 2.0f * corner - 1.0f;
        const Vec2 center = gap.at(corner) - outwards * radius;
        const auto arc = [&](float angle) {
            return Painter::Corner{center + outwards * directionOf(angle) * radius, color};
        };
        // Three pieces, 0 to 30, 30 to 60 and 60 to 90 degrees, fill the space between the corner
        // and its arc.
        for (float angle = 0; angle < 90; angle += 30) {
            painter.fill({{gap.at(corner), color}, arc(angle), arc(angle + 15), arc(angle + 30)});
        }
    }
}

bool Backdrop::catchesPointer(Vec2 point) const {
    return Graphic::catchesPointer(point) && !(hole && hole->worldRect().contains(object().world() * point));
}

}  // namespace platform
