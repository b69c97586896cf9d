#pragma once

#include <optional>
#include <stdexcept>

#include "core/base/Runtime.h"

namespace zephrun {

/// Compressed text, as blobs travel and rest: a zlib stream, often written in Base64.
class Zip {
public:
    /// What every reader throws for input that is damaged, cut short or unpacks to an absurd size.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Gives the stream's bytes.
    static std::string Compress(std::string_view text);
    /// Gives Base64.
    static std::string CompressToString(std::string_view text);
    /// Takes the stream's bytes.
    static std::string Decompress(std::string_view bytes);
    /// Takes Base64.
    static std::string DecompressString(std::string_view base64);
    /// Takes the Base64 of a bzip2 stream, as attack reports carry it.
    static std::string DecompressStringBZIP(std::string_view base64);

    /// The JSON object in a Base64 blob; none when it is unreadable.
    static std::optional<Json> readObject(std::string_view base64);
};

}  // namespace zephrun
