/*
 * Turns PNG or JPEG bytes into RGBA pixels, and makes halved or bordered copies of them. decode
 * takes the size from the raw header first, and only then lets SDL_image build a surface, which
 * adopt wraps without copying when its layout already fits.
 */
#include "platform/draw/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

namespace {

// Bytes past the end count as 0, so the header scan may read beyond a file that is cut short.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = at; i < at + length; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    return value;
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR";
}

/// What the header promises, read before a decoder sets memory aside for it; 0 for an unknown format.
uint32_t longestSideOf(std::string_view bytes) {
    if (isPng(bytes)) return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return 0;
    constexpr uint32_t FirstFrame = 0xFFC0, LastFrame = 0xFFCF, Huffman = 0xFFC4, FirstSegment = 0xFFDB;
    // A JPEG segment is a two-byte marker and a length that counts its own two bytes: a segment at
    // 2 with length 16 puts the next marker at 20. A length of 0 still moves on by 2, so the loop
    // ends.
    for (size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= FirstFrame && marker <= LastFrame && marker != Huffman) {
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        }
        if (marker != Huffman && (marker < FirstSegment || marker == 0xFFFF)) break;
    }
    return 0;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(std::make_shared<Pixel[]>(width * height, Pixel{255, 255, 255, 0})) {}

Bitmap Bitmap::adopt(SDL_Surface* surface) {
    std::shared_ptr<SDL_Surface> owner(surface, SDL_FreeSurface);
    // at() finds a row at y * width, so rows must follow each other without padding.
    if (owner && (owner->format->format != SDL_PIXELFORMAT_RGBA32 || owner->pitch != 4 * owner->w)) {
        // The conversion runs before reset frees the surface it reads from.
        owner.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    }
    Bitmap bitmap;
    if (!owner) return bitmap;
    bitmap.width = owner->w;
    bitmap.height = owner->h;
    // The pixel pointer shares ownership of the surface, which is freed with the last bitmap that
    // uses it.
    bitmap.pixels = {owner, static_cast<Pixel*>(owner->pixels)};
    return bitmap;
}

Bitmap Bitmap::decode(std::string_view bytes, int longestSide) {
    const uint32_t side = longestSideOf(bytes);
    if (side == 0 || side > static_cast<uint32_t>(longestSide)) return {};
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return adopt(isPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Bitmap Bitmap::halved() const {
    // Odd sides round up: 5 columns become 3, and the last of them reads column 4 twice.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1), below = std::min(2 * y + 1, height - 1);
            unsigned r = 0, g = 0, b = 0, a = 0, weights = 0;
            for (const Pixel& pixel : {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)}) {
                // Transparent pixels count just enough to keep the colour that was bled into them.
                const unsigned weight = pixel.a * 16 + 1;
                r += pixel.r * weight;
                g += pixel.g * weight;
                b += pixel.b * weight;
                a += pixel.a;
                weights += weight;
            }
            // Adding 2 rounds the opacity to the nearest: a sum of 510 gives 128. The weights add
            // up to at least 4, so the divisions hold.
            half.at(x, y) = {uint8_t(r / weights), uint8_t(g / weights), uint8_t(b / weights), uint8_t((a + 2) / 4)};
        }
    }
    return half;
}

Bitmap Bitmap::padded() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        for (int x = 0; x < larger.width; ++x) {
            larger.at(x, y) = at(std::clamp(x - 1, 0, width - 1), std::clamp(y - 1, 0, height - 1));
        }
    }
    return larger;
}

}  // namespace platform
