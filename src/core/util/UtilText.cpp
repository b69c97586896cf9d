/*
 * Builds tagged text and the names shown for players by joining views into one new string. Links,
 * colours and sizes differ only in their tags and share one way of putting a value into the
 * opening tag. Both name lookups end in the same choice between the given name and a guest label
 * followed by the id.
 */
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/data/Encoding.h"

namespace zephrun {

namespace {

/// The text between two tags, with the value in place of the opening tag's bracketed word.
std::string tagged(std::string_view start, std::string_view value, std::string_view text, std::string_view end) {
    // The brackets go together with the word: size=(n) and the value 12 give size=12. The opening
    // tag must hold such a pair, since without it the whole tag would be written twice.
    return Util::AppendString({start.substr(0, start.find('(')), value, start.substr(start.find(')') + 1), text, end});
}

bool isBlank(std::string_view text) {
    constexpr std::u32string_view WhiteSpace =
        U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029"
        U"\u202f\u205f\u3000";
    // Decoding first lets a space of several bytes, such as U+3000, match as one character.
    return decodeUtf8(text).find_first_not_of(WhiteSpace) == std::u32string::npos;
}

}  // namespace

std::string Util::AppendString(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::string Util::getUserName(std::string_view userId, std::string_view userName) {
    return isBlank(userName) ? AppendString({StringConstants::Guest_Non_Loclaised, userId}) : std::string(userName);
}

std::string Util::getUserName(int64_t userId, std::string_view userName) {
    return getUserName(std::to_string(userId), userName);
}

std::string Util::makeHyperLink(std::string_view text, std::string_view url) {
    return tagged(StringConstants::hrefStart, url, text, StringConstants::hrefEnd);
}

std::string Util::makeColorText(std::string_view text, std::string_view color) {
    return tagged(StringConstants::COlorStart, color, text, StringConstants::COlorEnd);
}

std::string Util::makeSizetext(std::string_view text, int size) {
    // The temporary number text outlives the call, and the result owns its characters, so no view
    // is left dangling.
    return tagged(StringConstants::sizeStart, std::to_string(size), text, StringConstants::sizeEnd);
}

}  // namespace zephrun
