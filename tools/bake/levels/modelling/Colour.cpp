/*
 * Reads "#rrggbb" into a Colour, so "#ff8000" gives about (1, 0.5, 0); parsing must reach the end,
 * which rejects non-hex digits.
 */
#include "modelling/Colour.h"

#include <charconv>

namespace bake::levels {

std::optional<Colour> parseColour(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    return Colour(value >> 16, value >> 8 & 0xff, value & 0xff) / 255.f;
}

}  // namespace bake::levels
