#pragma once

#include <string_view>

#include "modelling/Colour.h"

namespace bake::levels {

/// What a pattern does to one point of a surface.
struct Grain {
    /// As for `toned`.
    float tone = 0;
    /// How much of the material's second colour shows.
    float second = 0;
};

enum class Finish { Matt, Gloss, Glass, Glow };

/// Bricks, planks, tiles and the like.
struct Pattern {
    /// Null for an unknown name.
    static const Pattern* find(std::string_view name);

    std::string_view name;
    /// Takes the way along and up the surface, in model units.
    Grain (*grain)(glm::vec2 at);
    Finish finish = Finish::Matt;
};

struct Material {
    Colour at(glm::vec2 onSurface) const;

    Colour colour{};
    /// The colour of stripes, dots and beams.
    Colour second = White;
    const Pattern* pattern = Pattern::find("plain");
};

}  // namespace bake::levels
