#pragma once

#include "modelling/Model.h"
#include "rendering/Sprite.h"

namespace bake::levels {

/// Half of a cell's width and height in the world.
inline const glm::vec2 HalfCell(0.805f, 0.405f);

/// Takes a point of a model to the world's x and y, and to how near it is in model units.
extern const glm::mat3 IsometricView;
/// Looks along y instead, with a cell to the world unit: for wings, which the game lays into their plane.
extern const glm::mat3 FrontView;

struct Shot {
    glm::mat3 view = IsometricView;
    float ppu = 90;
    /// Whether there is ground at height 0, which takes a shadow and hides what is below.
    bool onGround = true;
    /// Snow or moss on what faces the sky, and how much of it, from 0 to 1.
    Colour cover{};
    float coverage = 0;
    /// How much darker than its solid an outline is, as for `toned`.
    float outlineTone = -1.35f;
};

/// Draws the model's solids lit, shadowed and outlined. The picture's pivot is the model's origin.
Sprite render(const Model& model, const Shot& shot);

}  // namespace bake::levels
