#pragma once

#include "platform/draw/Drawable.h"

namespace platform {

/// A rectangle of plain colour that blocks the pointer, except in a rounded hole over another object's rectangle.
class Backdrop : public Graphic {
public:
    explicit Backdrop(Color shade = Colors::Clear) {
        color = shade;
        blocksPointer = true;
    }

    Ref<Object> hole;
    float holeRadius = 22;

    void draw(Painter& painter) override;
    bool catchesPointer(Vec2 point) const override;
};

}  // namespace platform
