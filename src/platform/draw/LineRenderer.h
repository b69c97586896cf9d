#pragma once

#include <vector>

#include "platform/draw/Drawable.h"

namespace platform {

/// A line with soft edges through world points.
class LineRenderer : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    /// The colour towards the edges; the middle has `color`.
    Color edgeColor{1, 1, 1, 0};

    void draw(Painter& painter) override;
};

}  // namespace platform
