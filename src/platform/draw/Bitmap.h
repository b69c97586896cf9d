#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

struct SDL_Surface;

namespace platform {

/// Pixels with straight alpha, from the top left. Copies share them.
struct Bitmap {
    struct Pixel {
        uint8_t r, g, b, a;
    };

    Bitmap() = default;
    /// Transparent white.
    Bitmap(int width, int height);
    /// Takes the surface over; empty for none.
    static Bitmap adopt(SDL_Surface* surface);
    /// From PNG or JPEG bytes; empty when they are unreadable or a side is too long.
    static Bitmap decode(std::string_view bytes, int longestSide);

    /// Decodes a PNG of exactly that size a few rows at a time, so that an island is never in memory twice.
    static void decodeInStrips(std::string_view png, int width, int height,
                               const std::function<void(int top, const Bitmap& strip)>& take);

    explicit operator bool() const { return width > 0 && height > 0; }
    Pixel& at(int x, int y) const { return pixels.get()[y * width + x]; }

    /// At half the size.
    Bitmap halved() const;
    /// With its edge pixels repeated all round.
    Bitmap padded() const;

    int width = 0;
    int height = 0;
    std::shared_ptr<Pixel[]> pixels;
};

}  // namespace platform
