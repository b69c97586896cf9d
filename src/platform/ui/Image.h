#pragma once

#include "platform/draw/Drawable.h"

namespace platform {

/// Shows a picture in its object's rectangle. A picture with a border is drawn as a nine-slice;
/// any other keeps its shape and fits inside, unless `fit` says otherwise. Without a picture it shows nothing.
class Image : public SpriteGraphic {
public:
    enum class Fit { Inside, Stretch, Cover };
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise, Anticlockwise };

    using SpriteGraphic::SpriteGraphic;

    Fit fit = Fit::Inside;
    /// How a `fillAmount` below 1 is shown; the radial ones start at the top.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Makes the corners of a nine-slice larger or smaller.
    float borderScale = 1;

    void draw(Painter& painter) override;
};

}  // namespace platform
