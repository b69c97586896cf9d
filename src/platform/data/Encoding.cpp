/*
 * Converts between bytes and their text forms: Base64, hexadecimal hashes, percent escapes and
 * UTF-8. The functions keep no state of their own, apart from the one-time start of libsodium
 * before the first hash. Bad Base64 gives none, while bad percent escapes stay as they are and bad
 * UTF-8 becomes a replacement character.
 */
#include "platform/data/Encoding.h"

#include <fmt/core.h>
#include <sodium.h>

#include <bit>
#include <cctype>
#include <charconv>

namespace platform {

namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Takes one code point off the front of the text.
char32_t takeCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to 4
    // for a longer sequence. For C3 A9 it is 2, the mask 1F leaves 3, and 3 << 6 | 29 makes
    // U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text and starts the next code point, so C3 41
        // gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // Refuses a value that a shorter sequence could hold, such as C0 80 for 0, as well as
    // surrogates and values past the end of Unicode.
    return point < SmallestOfLength[length] || point > 0x10FFFF || surrogate ? Replacement : point;
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytesOf(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The length from libsodium counts a closing zero: 3 bytes need 5 characters, of which 4 are
    // text.
    text.pop_back();
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty()) return "";
    // Base64 never decodes to more bytes than it has characters, so this is room enough.
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // With no end pointer given, libsodium fails unless it has used up the text, so trailing
    // rubbish is refused too.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \t\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string hash128(std::string_view bytes) {
    [[maybe_unused]] static const int ready = sodium_init();
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, bytesOf(bytes), bytes.size(), nullptr, 0);
    char text[2 * sizeof hash + 1];
    return sodium_bin2hex(text, sizeof text, hash, sizeof hash);
}

std::string percentEncode(std::string_view text) {
    std::string out;
    for (const unsigned char c : text) {
        // The test for ASCII comes first because isalnum follows the locale and might take higher
        // bytes for letters. A space becomes %20, and each byte of a longer UTF-8 sequence gets
        // its own escape.
        const bool plain = (c < 0x80 && std::isalnum(c)) || std::string_view("-._~").find(c) != std::string_view::npos;
        out += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return out;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal, so "%4" at the end and "%4G" stay
        // unchanged. An escape is resolved once: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            out += static_cast<char>(byte);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text);
    return points;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) {
        const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The shifted constant supplies the length bits, and the cast keeps the low byte. U+00E9
        // has one trailing byte: 7FC0 | 3 ends in C3, and the loop adds A9.
        text += static_cast<char>(trailing == 0 ? point : (0xFF80 >> trailing) | point >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace platform
