#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// No stream from outside may unpack to more than this unless its reader says so.
inline constexpr size_t DefaultUnpackLimit = 4 << 20;

/// A whole zlib stream at the best compression.
std::string zlibCompress(std::string_view bytes);
/// None for a damaged or cut stream, or one that unpacks to more than the limit.
std::optional<std::string> zlibDecompress(std::string_view stream, size_t limit = DefaultUnpackLimit);

std::string bzip2Compress(std::string_view bytes);
std::optional<std::string> bzip2Decompress(std::string_view stream, size_t limit = DefaultUnpackLimit);

}  // namespace platform
