#pragma once

#include "platform/ui/Text.h"

namespace platform {

/// A letter or an icon of a text, with what the tags around it say.
struct TextItem {
    char32_t letter;
    /// An index into the style's icons, or -1.
    int icon;
    float size;
    std::optional<Color> color;
    bool link;
};

/// What Text::literal puts around outside text.
inline constexpr char LiteralBegin = '\x02', LiteralEnd = '\x03';

/// Anything that is no known tag stands as it is.
std::vector<TextItem> parseRichText(std::string_view text, const TextStyle& style);

}  // namespace platform
