#pragma once

#include "platform/draw/Drawable.h"
#include "platform/draw/Painter.h"
#include "platform/draw/TextureCache.h"

namespace platform {

/// Draws the scene: the world through the main camera, then the screen canvases.
class Renderer {
public:
    explicit Renderer(Gpu& gpu) : gpu_(gpu), textures_(gpu), painter_(gpu, textures_) {}

    void draw();

private:
    void drawWorld(const Affine& worldToScreen, const Rect& view);
    void gather(const Object& object, const Rect& view);
    void enqueue(Drawable& drawable);
    void drawCanvas(const Object& object, const PaintState& state);

    Gpu& gpu_;
    TextureCache textures_;
    Painter painter_;
    std::vector<Drawable*> visible_;
    /// Layer, order and index into `visible_`, packed so that they sort as plain numbers.
    std::vector<uint64_t> keys_;
};

}  // namespace platform
