/*
 * Reads a colour from a fixed list of names or from hex digits, and gives nullopt for other text.
 */
#include "platform/draw/Color.h"

#include <charconv>
#include <utility>

namespace platform {

std::optional<Color> Color::parse(std::string_view text) {
    // Softened, so that they sit well among the pictures.
    static constexpr std::pair<std::string_view, uint32_t> Names[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xe03a2f},    {"green", 0x3d9e22}, {"blue", 0x2a7de1},
        {"grey", 0x808080},  {"yellow", 0xffe14d}, {"orange", 0xf58a1f}, {"cyan", 0x35d6e8}};
    for (const auto& [name, rgb] : Names) {
        if (text == name) return hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With eight digits the lowest byte is the opacity: "#ff000080" is red at 128 / 255, about
    // 0.5.
    return text.size() == 7 ? hex(value) : hex(value >> 8, static_cast<float>(value & 255) / 255);
}

}  // namespace platform
