/*
 * Draws a face for an account and encodes it as a PNG in memory. The account's id picks the
 * colours, a fixed list of discs gives the shapes, and the pixels are painted disc over disc, then
 * compressed and wrapped in PNG chunks. Nothing is stored or random, so the same id gives the same
 * picture again.
 */
#include "server/services/Portrait.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/data/Compression.h"

namespace zephrun::server {

namespace {

using Colour = std::array<double, 3>;

constexpr uint32_t Size = 128;
constexpr Colour Ink{58, 42, 52};
constexpr Colour Blush{244, 138, 128};
// Their lengths share no factor, so neighbouring accounts differ in all three.
constexpr std::array<Colour, 7> Skies{{{110, 198, 240},
                                       {255, 205, 96},
                                       {150, 214, 130},
                                       {196, 166, 240},
                                       {255, 166, 186},
                                       {104, 216, 200},
                                       {255, 170, 110}}};
constexpr std::array<Colour, 5> Hairs{{{96, 60, 40}, {226, 116, 48}, {48, 46, 66}, {240, 214, 130}, {150, 74, 130}}};
constexpr std::array<Colour, 3> Skins{{{255, 220, 184}, {226, 170, 122}, {168, 112, 76}}};

struct Disc {
    double x, y, radius;
    Colour colour;
};

/// Back to front: shoulders, hair, head, the smile (a dark disc, mostly covered again), fringe, eyes and cheeks.
auto discsOf(uint64_t look) {
    // Account 8 gets hair 3 (8 % 5) and skin 2 (8 % 3), and sky 1 (8 % 7) in portraitPng. The
    // combination repeats after 7 * 5 * 3 = 105 accounts.
    const Colour hair = Hairs.at(look % Hairs.size());
    const Colour skin = Skins.at(look % Skins.size());
    return std::to_array<Disc>({
        {64, 152, 52, {250, 250, 244}},
        {64, 58, 43, hair},
        {64, 69, 36, skin},
        {64, 80, 12, Ink},
        {64, 73, 15, skin},
        {48, 37, 15, hair},
        {70, 34, 16, hair},
        {87, 42, 11, hair},
        {51, 68, 4, Ink},
        {77, 68, 4, Ink},
        {42, 80, 5, Blush},
        {86, 80, 5, Blush},
    });
}

// PNG stores its numbers with the highest byte first, whatever the machine's own order: 128
// becomes 0, 0, 0, 128. The cast keeps the lowest eight bits of each shift.
std::string bigEndian(uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return bigEndian(data.size()) + checked + bigEndian(sum);
}

}  // namespace

std::string portraitPng(int64_t account) {
    const auto look = static_cast<uint64_t>(account);
    const auto discs = discsOf(look);
    std::string rows;
    for (uint32_t y = 0; y < Size; ++y) {
        // Each row starts with its filter byte, so it takes 1 + 128 * 3 = 385 bytes.
        rows += '\0';  // no filter
        for (uint32_t x = 0; x < Size; ++x) {
            Colour pixel = Skies.at(look % Skies.size());
            for (const Disc& disc : discs) {
                // Full colour inside, fading over the last pixel before the radius, which smooths
                // the edge. For the eye at 51, 68 with radius 4, the pixel 54, 70 lies 3.61 away
                // and is covered by 0.39.
                const double cover = std::clamp(disc.radius - std::hypot(x - disc.x, y - disc.y), 0.0, 1.0);
                for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = std::lerp(pixel[i], disc.colour[i], cover);
            }
            for (const double channel : pixel) rows += static_cast<char>(std::lround(channel));
        }
    }
    // The braces make a string of five bytes. A string literal would end at its first zero.
    const std::string eightBitColour{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(Size) + bigEndian(Size) + eightBitColour) +
           chunk("IDAT", platform::zlibCompress(rows)) + chunk("IEND", "");
}

}  // namespace zephrun::server
