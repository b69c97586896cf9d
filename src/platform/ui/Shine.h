#pragma once

#include "platform/draw/Drawable.h"

namespace platform {

/// A slanted band of light across its object's rounded rectangle.
class Shine : public Graphic {
public:
    /// From -1, outside the left edge, to 1, outside the right.
    float offset = -1;
    float cornerRadius = 20;

    void draw(Painter& painter) override;
};

}  // namespace platform
