#pragma once

#include <cstdint>
#include <span>

#include "platform/draw/Color.h"
#include "platform/scene/Geometry.h"

namespace platform {

struct Bitmap;

/// A corner in pixels from the top left.
struct Vertex {
    Vec2 pixel;
    uint8_t r, g, b, a;
    Vec2 uv;
};

/// Where triangles end up: a window, or a counter in a benchmark.
class Gpu {
public:
    virtual ~Gpu() = default;

    /// Gives a number above 0.
    virtual int createTexture(int width, int height) = 0;
    virtual void destroyTexture(int texture) = 0;
    virtual void upload(int texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void clear(Color color) = 0;
    virtual void draw(int texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Rect& clip) = 0;
};

}  // namespace platform
