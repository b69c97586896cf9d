#pragma once

#include <glm/glm.hpp>

#include "common/Canvas.h"

namespace bake::levels {

/// A picture that knows its place and size in the world.
struct Sprite {
    /// A transparent picture of the world from `least` to `most` around its pivot. Its context draws in world units.
    static Sprite blank(glm::vec2 least, glm::vec2 most, float ppu);

    /// Draws it on a context that works in world units.
    void draw(cairo_t* cr, glm::vec2 at, bool flipped = false) const;
    /// The corners of its frame around the pivot, in world units.
    glm::vec2 least() const { return glm::vec2(-pivot.x, pivot.y - canvas.height()) / ppu; }
    glm::vec2 most() const { return glm::vec2(canvas.width() - pivot.x, pivot.y) / ppu; }

    Canvas canvas;
    /// In pixels from the top left.
    glm::vec2 pivot;
    /// Pixels per world unit.
    float ppu;
};

}  // namespace bake::levels
