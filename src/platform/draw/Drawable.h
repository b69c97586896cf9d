#pragma once

#include <string_view>

#include "platform/draw/Color.h"
#include "platform/draw/Picture.h"
#include "platform/scene/Object.h"

namespace platform {

class Painter;
struct PaintState;

/// A named band of the world's drawing order; a higher rank lies on top.
struct SortingLayer {
    std::string_view name = "default";
    int rank = 0;
    bool operator==(const SortingLayer&) const = default;
};

/// A component that takes part in drawing. In the world it is sorted by layer, then order, then its place in the
/// tree. Under a Canvas only the tree counts: parents first, later children on top.
class Drawable : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    Drawable* asDrawable() final { return this; }

    /// Under a canvas: changes how this object and all below it are drawn.
    virtual void affect(PaintState& /*state*/) const {}
    /// The painter is set to the object's local coordinates.
    virtual void draw(Painter& /*painter*/) {}
    /// Under a screen canvas: whether a pointer at this local point stops here.
    virtual bool catchesPointer(Vec2 /*point*/) const { return false; }
    /// False when nothing would show within these world bounds.
    virtual bool mayShowIn(const Rect& /*view*/) const { return true; }
    virtual bool isCanvas() const { return false; }
};

/// A drawable with a colour.
class Graphic : public Drawable {
public:
    Color color;
    /// Drawn without colour, like something unavailable.
    bool grey = false;
    /// In the interface: taps on its rectangle reach nothing below.
    bool blocksPointer = false;

    bool catchesPointer(Vec2 point) const override { return blocksPointer && object().rect().contains(point); }
};

/// A graphic that shows one picture.
class SpriteGraphic : public Graphic {
public:
    explicit SpriteGraphic(Sprite picture = {}) : sprite(std::move(picture)) {}

    Sprite sprite;
    bool flipX = false;
    /// A rim around the picture's shape, this many local units wide; 0 for none.
    float outlineWidth = 0;
    Color outlineColor;
};

}  // namespace platform
