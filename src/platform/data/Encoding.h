#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in std::string throughout.
namespace platform {

/// Standard Base64 with padding.
std::string toBase64(std::string_view bytes);
/// None for text that is no Base64. White space is skipped.
std::optional<std::string> fromBase64(std::string_view text);

/// The BLAKE2b-128 hash as 32 lower-case hexadecimal digits.
std::string hash128(std::string_view bytes);

/// Escapes all but letters, digits and "-._~" for use in an address.
std::string percentEncode(std::string_view text);
/// Resolves %XX escapes and leaves everything else, "+" too, as it is.
std::string percentDecode(std::string_view text);

/// The code points of UTF-8 text, with U+FFFD for each bad sequence.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace platform
