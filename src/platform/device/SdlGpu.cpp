/*
 * Keeps SDL textures in a table and hands out their indices, so creating, uploading, drawing and
 * destroying are linked only by that number. A null entry marks a free number and is skipped when
 * drawing. The clip stays set on the renderer between calls, so each draw sets its own.
 */
#include "platform/device/SdlGpu.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/data/Log.h"
#include "platform/draw/Bitmap.h"

namespace platform {

int SdlGpu::createTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) Log::error("No texture of {} x {}: {}", width, height, SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Takes the first free number after 0: in a table of null, A, null, B the new texture becomes
    // 2.
    auto slot = std::find(textures_.begin() + 1, textures_.end(), nullptr);
    if (slot == textures_.end()) slot = textures_.insert(slot, nullptr);
    *slot = texture;
    return static_cast<int>(slot - textures_.begin());
}

void SdlGpu::destroyTexture(int texture) {
    SDL_DestroyTexture(std::exchange(textures_[texture], nullptr));
}

void SdlGpu::upload(int texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect where{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(textures_[texture], &where, bitmap.pixels.get(),
                      bitmap.width * static_cast<int>(sizeof(Bitmap::Pixel)));
}

void SdlGpu::clear(Color color) {
    // Rounds to the nearest byte: 0.5 becomes 127.5, then 128.
    const auto byte = [](float share) { return static_cast<Uint8>(glm::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlGpu::draw(int texture, std::span<const Vertex> vertices, std::span<const int> indices, const Rect& clip) {
    // The vertices are reinterpreted below, so the fields must also agree in order and type, not
    // just in total size.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    // Rounds the corners, not the size, so clips sharing an edge meet on the same pixel: 10.4 to
    // 20.6 covers 10 to 21.
    const glm::ivec2 corner = glm::round(clip.min), size = glm::ivec2(glm::round(clip.max)) - corner;
    if (!textures_[texture] || size.x <= 0 || size.y <= 0) return;
    const SDL_Rect window{corner.x, corner.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer_, &window);
    SDL_RenderGeometry(renderer_, textures_[texture], reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

}  // namespace platform
