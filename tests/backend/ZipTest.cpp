/*
 * Checks that text survives packing and unpacking in both formats, and that broken or oversized
 * streams throw instead of returning partial text.
 */
#include "backend/requests/Zip.h"

#include <gtest/gtest.h>

#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"

using namespace zephrun;

namespace {

TEST(Zip, TextsComeBackAndDamagedOrHugeStreamsAreRefused) {
    // The four-byte character starts at byte 2047, so it straddles a 2048-byte boundary.
    const std::string text = std::string(2047, 'a') + "\U0001F32A";
    EXPECT_EQ(Zip::DecompressString(Zip::CompressToString(text)), text);
    EXPECT_EQ(Zip::DecompressStringBZIP(toBase64(bzip2Compress(text))), text);
    EXPECT_EQ(Zip::Decompress(Zip::Compress("")), "");
    EXPECT_EQ(Zip::Decompress(Zip::Compress("a\xff")), "a\uFFFD");

    const std::string stream = Zip::Compress(text);
    EXPECT_TRUE(stream.starts_with("\x78\xda"));
    const std::string bomb(DefaultUnpackLimit + 1, ' ');
    // In order: not base64, no two-byte zlib header, last checksum byte missing, one byte over the
    // limit.
    for (const std::string& blob : {std::string("!!"), toBase64(stream.substr(2)),
                                    toBase64(stream.substr(0, stream.size() - 1)), Zip::CompressToString(bomb)}) {
        EXPECT_THROW(Zip::DecompressString(blob), Zip::Error);
    }
    EXPECT_THROW(Zip::DecompressStringBZIP(toBase64(bzip2Compress(bomb))), Zip::Error);
}

}  // namespace
