#pragma once

#include "platform/draw/Drawable.h"

namespace platform {

/// Draws its object and all below it in tree order, as one item of the sorting. Disabling it hides them all and
/// takes them from the pointer, while they stay active. A screen canvas below another is sorted by itself.
class Canvas : public Drawable {
public:
    enum class Space {
        /// Covers the screen, above the world, by `sortingOrder`.
        Screen,
        /// Stands in the world like a sprite and takes no input; scale its object down (0.02 or so).
        World
    };

    explicit Canvas(int order = 0, Space space = Space::Screen) : space_(space) { sortingOrder = order; }

    Space space() const { return space_; }
    bool isCanvas() const override { return true; }

protected:
    void onAttach() override;

private:
    Space space_;
};

/// Fades, tints (by `color`) or greys its object and all below it.
class Group : public Graphic {
public:
    void affect(PaintState& state) const override;
};

/// Cuts its object and all below it off at the object's rectangle, for the eye and for the pointer.
class Mask : public Drawable {
public:
    void affect(PaintState& state) const override;
};

}  // namespace platform
