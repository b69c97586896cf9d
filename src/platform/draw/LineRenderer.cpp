/*
 * Draws each stretch between neighbouring points as two quads that meet along the middle and fade
 * outwards to half the width.
 */
#include "platform/draw/LineRenderer.h"

#include "platform/draw/Painter.h"

namespace platform {

void LineRenderer::draw(Painter& painter) {
    // The points are in world coordinates already, so the object's own transform must not apply.
    painter.setTransform({});
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const Vec2 along = normalized(to - from) * width / 2.0f;
        for (const Vec2 side : {Vec2(-along.y, along.x), Vec2(along.y, -along.x)}) {
            painter.fill({{from, color}, {to, color}, {to + side, edgeColor}, {from + side, edgeColor}});
        }
    }
}

}  // namespace platform
