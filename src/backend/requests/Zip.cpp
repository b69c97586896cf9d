/*
 * Packs text into zlib streams and unpacks zlib and bzip2 ones, undoing Base64 first where the
 * input has it. The readers go through bytesOf and textOf, which turn an empty result into
 * Zip::Error, so callers have one exception to handle; readObject gives an empty optional instead.
 */
#include "backend/requests/Zip.h"

#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"

namespace zephrun {

namespace {

std::string bytesOf(std::string_view base64) {
    auto bytes = fromBase64(base64);
    if (!bytes) throw Zip::Error("the text is no Base64");
    return std::move(*bytes);
}

std::string textOf(const std::optional<std::string>& unpacked) {
    if (!unpacked) throw Zip::Error("the compressed text is damaged or too large");
    // After this UTF-8 round trip callers get re-encoded text, not the raw unpacked bytes.
    return encodeUtf8(decodeUtf8(*unpacked));
}

}  // namespace

std::string Zip::Compress(std::string_view text) {
    return zlibCompress(text);
}

std::string Zip::CompressToString(std::string_view text) {
    return toBase64(Compress(text));
}

std::string Zip::Decompress(std::string_view bytes) {
    return textOf(zlibDecompress(bytes));
}

std::string Zip::DecompressString(std::string_view base64) {
    return Decompress(bytesOf(base64));
}

std::string Zip::DecompressStringBZIP(std::string_view base64) {
    return textOf(bzip2Decompress(bytesOf(base64)));
}

std::optional<Json> Zip::readObject(std::string_view base64) {
    try {
        const auto json = Json::parse(DecompressString(base64));
        // Valid JSON that is no object, such as an array, gives none too.
        return json && json->isObject() ? json : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace zephrun
