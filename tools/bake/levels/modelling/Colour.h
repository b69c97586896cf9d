#pragma once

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
    const Colour shade = colour * (0.62f + 0.38f * colour) * Colour(0.56f, 0.55f, 0.66f) + Colour(0.02f, 0.01f, 0.06f);
    return amount >= -1 ? glm::mix(colour, shade, -amount) : shade / (-amount);
}

}  // namespace bake::levels
