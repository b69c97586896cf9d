#pragma once

#include "platform/draw/Gpu.h"

namespace support {

/// Takes the triangles and only counts, so that a frame can be drawn without a display.
class CountingGpu : public platform::Gpu {
public:
    /// Since the last clear, which begins a frame.
    int drawCalls = 0;
    size_t triangles = 0;

    int createTexture(int, int) override { return ++textures_; }
    void destroyTexture(int) override {}
    void upload(int, int, int, const platform::Bitmap&) override {}
    void clear(platform::Color) override { triangles = drawCalls = 0; }
    void draw(int, std::span<const platform::Vertex>, std::span<const int> indices, const platform::Rect&) override {
        ++drawCalls;
        triangles += indices.size() / 3;
    }

private:
    int textures_ = 0;
};

}  // namespace support
