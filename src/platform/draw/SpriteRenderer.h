#pragma once

#include "platform/draw/Drawable.h"

namespace platform {

/// Shows a picture at its own size, with its pivot on the object.
class SpriteRenderer : public SpriteGraphic {
public:
    using SpriteGraphic::SpriteGraphic;

    /// From 0, the normal look, to 1, withered.
    float effectAmount = 0;

    void draw(Painter& painter) override;
    bool mayShowIn(const Rect& view) const override;
};

}  // namespace platform
