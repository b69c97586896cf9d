#pragma once

#include <vector>

#include "platform/draw/Gpu.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// Draws through an SDL renderer, which must outlive it.
class SdlGpu : public Gpu {
public:
    explicit SdlGpu(SDL_Renderer* renderer) : renderer_(renderer) {}

    int createTexture(int width, int height) override;
    void destroyTexture(int texture) override;
    void upload(int texture, int x, int y, const Bitmap& bitmap) override;
    void clear(Color color) override;
    void draw(int texture, std::span<const Vertex> vertices, std::span<const int> indices, const Rect& clip) override;

private:
    SDL_Renderer* renderer_;
    /// By their numbers; 0 is none.
    std::vector<SDL_Texture*> textures_{nullptr};
};

}  // namespace platform
