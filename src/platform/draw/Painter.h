#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/Color.h"
#include "platform/draw/Gpu.h"
#include "platform/draw/Picture.h"

namespace platform {

class TextureCache;

/// What an object inherits from those above it while it is drawn.
struct PaintState {
    /// From world (or screen-canvas) coordinates to screen points.
    Affine view;
    Color tint;
    bool grey = false;
    /// In screen points.
    Rect clip;
};

/// Collects triangles and hands them to the Gpu in as few calls as it can.
class Painter {
public:
    /// A corner in local coordinates; `uv` is in fractions of the picture from its bottom left.
    struct Corner {
        Vec2 point;
        Color color;
        Vec2 uv{0.5f};
    };

    Painter(Gpu& gpu, TextureCache& textures);

    void begin(const PaintState& state);
    /// What follows is in the coordinates that `local` maps to the world.
    void setTransform(const Affine& local);
    /// How many pixels one local unit covers.
    float pixelScale() const { return pixelScale_; }

    void picture(const Picture& picture, const Rect& where, Color color, Look look = Look::Normal);
    /// Four corners in order around the shape. `unitsAcross` is how wide the whole picture would be there.
    void quad(const Picture& picture, const Corner (&corners)[4], float unitsAcross, Look look = Look::Normal);
    /// The picture's shape, spread by `width` in all directions.
    void outline(const Picture& picture, const Rect& where, float width, Color color);
    /// Plain colour.
    void fill(const Rect& where, Color color);
    void fill(const Corner (&corners)[4]);

    void flush();

private:
    Gpu& gpu_;
    TextureCache& textures_;
    PaintState state_;
    Affine worldToPixels_;
    Affine toPixels_;
    float pixelScale_ = 1;
    Rect clipPixels_;
    int texture_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
