#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace bake::levels {

/// Red, green and blue from 0 to 1.
using Colour = glm::vec3;

inline const Colour White{1, 1, 1};

/// None unless the text is "#rrggbb".
std::optional<Colour> parseColour(std::string_view text);

/// The colour in more light (above 0, warmer) or less (below 0, cooler and richer); 1 is a strong step.
inline Colour toned(Colour colour, float amount) {
    if (amount >= 0) return glm::min(glm::mix(colour, colour * 1.16f + Colour(0.15f, 0.15f, 0.07f), amount), White);
    // The weaker parts sink furthest, so that shade is rich; what is nearly grey turns blue.
    const float strongest = std::max({colour.r, colour.g, colour.b, 0.01f});
    const float greyness = std::min({colour.r, colour.g, colour.b}) / strongest;
    const Colour tint =
        glm::mix(Colour(0.66f, 0.58f, 0.66f), Colour(0.56f, 0.62f, 0.8f), glm::smoothstep(0.7f, 0.95f, greyness));
    const Colour shade = colour * (0.5f + 0.5f * colour / strongest) * tint + Colour(0.01f, 0.01f, 0.04f);
    return amount >= -1 ? glm::mix(colour, shade, -amount) : shade / (-amount);
}

}  // namespace bake::levels
