/*
 * Holds a Cairo image through its drawing context and turns the finished drawing into PNG bytes.
 * For output, the premultiplied words are copied out and straightened, colour is spread into the
 * transparent surroundings, and libpng encodes that copy, so the canvas itself stays as drawn.
 */
#include "common/Canvas.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bake {
namespace {

/// How far colour spreads around a shape, in pixels: enough for a picture shown at an eighth of its size.
constexpr int BleedReach = 8;

struct Pixel {
    uint8_t red, green, blue, alpha;
};

// Divides each channel by alpha, rounding to the nearest: red 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 returns early, as it would divide by zero.
Pixel straightened(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

std::vector<Pixel> straightPixels(const Canvas& canvas) {
    // Cairo may hold drawing back, so the surface must be flushed before its memory is read.
    cairo_surface_flush(canvas.surface());
    // A row of 32-bit pixels needs no padding, so the image is one run.
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
    std::vector<Pixel> pixels(static_cast<size_t>(canvas.width()) * canvas.height());
    for (size_t at = 0; at < pixels.size(); ++at) pixels[at] = straightened(words[at]);
    return pixels;
}

void bleedColour(std::vector<Pixel>& pixels, size_t width) {
    std::vector<uint8_t> coloured(pixels.size());
    for (size_t at = 0; at < pixels.size(); ++at) coloured[at] = pixels[at].alpha != 0;

    // The pixels coloured in the latest ring; only these can reach new ones in the next.
    std::vector<size_t> reached;
    const auto spread = [&](size_t from, size_t to) {
        if (coloured[to]) return;
        coloured[to] = true;
        pixels[to] = {pixels[from].red, pixels[from].green, pixels[from].blue, 0};
        reached.push_back(to);
    };
    const auto spreadAround = [&](size_t at) {
        if (at % width > 0) spread(at, at - 1);
        if (at % width + 1 < width) spread(at, at + 1);
        if (at >= width) spread(at, at - width);
        if (at + width < pixels.size()) spread(at, at + width);
    };
    for (size_t at = 0; at < pixels.size(); ++at) {
        // Tests alpha rather than coloured, which spread changes during this very pass; otherwise
        // colour would run on along the row at once.
        if (pixels[at].alpha != 0) spreadAround(at);
    }
    for (int ring = 1; ring < BleedReach; ++ring) {
        for (const size_t at : std::exchange(reached, {})) spreadAround(at);
    }
}

}  // namespace

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::Canvas(cairo_surface_t* surface) : context_(cairo_create(surface), cairo_destroy) {
    // The context holds a reference of its own, so dropping this one leaves it the owner.
    cairo_surface_destroy(surface);
    if (const auto status = cairo_status(context())) throw std::runtime_error(cairo_status_to_string(status));
}

Canvas Canvas::load(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface)) throw std::runtime_error("cannot read " + path);
    return Canvas(surface);
}

std::string Canvas::png() const {
    std::vector<Pixel> pixels = straightPixels(*this);
    bleedColour(pixels, width());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width();
    image.height = height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound; the write replaces it with the true size, to which the bytes are then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
