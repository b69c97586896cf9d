/*
 * Packs and unpacks whole buffers with zlib and bzip2. Compression reserves the worst-case size up
 * front and cuts the result to what was written. Unpacking cannot know its size, so both formats
 * share a loop that starts small, tries again with more room and gives up at the caller's limit.
 */
#include "platform/data/Compression.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

enum class Attempt { Done, NeedsRoom, Damaged };

/// Retries with more room, up to the limit; `unpack` shrinks the buffer to what it wrote.
template <class Unpack>
std::optional<std::string> unpackWithin(size_t limit, Unpack unpack) {
    // With the default limit of 4 MiB the tries have 16 KiB, 256 KiB and 4 MiB. A limit between
    // two steps caps the last try, so a result of exactly the limit still fits. Each try unpacks
    // from the start of the stream.
    for (size_t room = 16 << 10;; room *= 16) {
        std::string bytes(std::min(room, limit), '\0');
        const Attempt attempt = unpack(bytes);
        if (attempt == Attempt::Done) return bytes;
        if (attempt == Attempt::Damaged || room >= limit) return std::nullopt;
    }
}

/// bzip2 refuses a null pointer even for no bytes, and does not know const.
char* bzip2Input(std::string_view bytes) {
    return const_cast<char*>(bytes.empty() ? "" : bytes.data());
}

}  // namespace

std::string zlibCompress(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    // The buffer has zlib's own upper bound, so lack of room cannot be the cause of a failure;
    // lack of memory can.
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    stream.resize(size);
    return stream;
}

std::optional<std::string> zlibDecompress(std::string_view stream, size_t limit) {
    return unpackWithin(limit, [stream](std::string& bytes) {
        uLongf size = bytes.size();
        const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                      reinterpret_cast<const Bytef*>(stream.data()), stream.size());
        bytes.resize(size);
        return result == Z_OK ? Attempt::Done : result == Z_BUF_ERROR ? Attempt::NeedsRoom : Attempt::Damaged;
    });
}

std::string bzip2Compress(std::string_view bytes) {
    // The room that bzip2 asks for to be sure of a fit, 1% and 600 bytes more than the input:
    // 10,000 bytes get 10,700.
    unsigned size = bytes.size() + bytes.size() / 100 + 600;
    std::string stream(size, '\0');
    if (BZ2_bzBuffToBuffCompress(stream.data(), &size, bzip2Input(bytes), bytes.size(), 1, 0, 0) != BZ_OK) {
        throw std::bad_alloc();
    }
    stream.resize(size);
    return stream;
}

std::optional<std::string> bzip2Decompress(std::string_view stream, size_t limit) {
    return unpackWithin(limit, [stream](std::string& bytes) {
        unsigned size = bytes.size();
        const int result = BZ2_bzBuffToBuffDecompress(bytes.data(), &size, bzip2Input(stream), stream.size(), 0, 0);
        bytes.resize(size);
        // Only a full output buffer is worth another try. A cut stream counts as damaged, and its
        // bytes are dropped by the caller.
        return result == BZ_OK ? Attempt::Done : result == BZ_OUTBUFF_FULL ? Attempt::NeedsRoom : Attempt::Damaged;
    });
}

}  // namespace platform
