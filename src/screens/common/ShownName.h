#pragma once

#include "core/util/Util.h"
#include "platform/data/Encoding.h"
#include "platform/ui/Text.h"

namespace zephrun {

/// Another player's name, or "Guest" and the id, safe to put into any text.
template <class Id>
std::string shownName(const Id& userId, std::string_view name) {
    // Short enough to leave room for the sentence around it.
    constexpr size_t Longest = 22;
    std::u32string letters = decodeUtf8(Util::getUserName(userId, name));
    if (letters.size() > Longest) letters = letters.substr(0, Longest - 1) + U'…';
    return Text::literal(encodeUtf8(letters));
}

}  // namespace zephrun
