/*
 * Turns pictures and plain colours into textured quads in window pixels, and gathers them until a
 * draw call is due. begin sets view, clip and inherited tint, setTransform then places an object,
 * and the drawing methods all end in quad. A batch has one texture and one clip, so a change of
 * either flushes what was gathered before. The caller flushes once more after the last object.
 */
#include "platform/draw/Painter.h"

#include "platform/draw/Bitmap.h"
#include "platform/draw/Screen.h"
#include "platform/draw/TextureCache.h"

namespace platform {

namespace {

// One opaque white pixel lets plain fills take the same path as pictures, with the corner colours
// showing unchanged.
const Picture& white() {
    static const Picture picture{.pixels = Vec2(1), .load = [] {
                                     Bitmap bitmap(1, 1);
                                     bitmap.at(0, 0).a = 255;
                                     return bitmap;
                                 }};
    return picture;
}

uint8_t byteOf(float share) {
    return static_cast<uint8_t>(glm::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

/// Filtering blends two texels, so a picture is halved whenever more than that would fall on a pixel.
int sizeStepFor(float texelsPerPixel) {
    int step = 0;
    for (; texelsPerPixel > 1.9f && step + 1 < Picture::SizeSteps; texelsPerPixel /= 2) ++step;
    return step;
}

}  // namespace

Painter::Painter(Gpu& gpu, TextureCache& textures) : gpu_(gpu), textures_(textures) {}

void Painter::begin(const PaintState& state) {
    const float unit = Screen::pixelsPerUnit();
    // Screen points count up from the bottom left and pixels down from the top left, so y is
    // negated and shifted by the window's height.
    const Affine screenToPixels{{unit, 0}, {0, -unit}, {0, Screen::pixels().y}};
    // The waiting quads belong to the old clip, so they must go out before clipPixels_ changes.
    if (const Rect clip = screenToPixels.bounds(state.clip); clip != clipPixels_) {
        flush();
        clipPixels_ = clip;
    }
    state_ = state;
    worldToPixels_ = screenToPixels * state.view;
}

// Builds on the view from begin, so it has to be called again after each begin. The scale is that
// of the longer axis when the two differ.
void Painter::setTransform(const Affine& local) {
    toPixels_ = worldToPixels_ * local;
    pixelScale_ = std::sqrt(std::max(glm::dot(toPixels_.x, toPixels_.x), glm::dot(toPixels_.y, toPixels_.y)));
}

void Painter::quad(const Picture& picture, const Corner (&corners)[4], float unitsAcross, Look look) {
    Vec2 pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = toPixels_ * corners[i].point;
    const Rect bounds{glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3])),
                      glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]))};
    if (!bounds.overlaps(clipPixels_)) return;

    if (state_.grey && look == Look::Normal) look = Look::Grey;
    // A picture 400 pixels wide across 2 units at 50 pixels a unit has 4 texels per pixel, which
    // is halved to 2 and then 1: step 2.
    const int step = sizeStepFor(picture.pixels.x / (std::abs(unitsAcross) * pixelScale_));
    const Picture::Placement* placement = textures_.find(picture, step, look);
    if (!placement) placement = &textures_.add(picture, step, look, [this] { flush(); });
    // flush draws with texture_, so it must run before the new texture is stored.
    if (placement->texture != texture_) flush();
    texture_ = placement->texture;

    for (int i = 0; i < 4; ++i) {
        Color color = corners[i].color * state_.tint;
        if (look == Look::Grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        vertices_.push_back({pixels[i], byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a),
                             placement->uv.at(corners[i].uv)});
    }
}

void Painter::picture(const Picture& picture, const Rect& where, Color color, Look look) {
    if (color.a <= 0) return;
    quad(picture,
         {{where.min, color, Anchor::BottomLeft},
          {{where.max.x, where.min.y}, color, Anchor::BottomRight},
          {where.max, color, Anchor::TopRight},
          {{where.min.x, where.max.y}, color, Anchor::TopLeft}},
         where.size().x, look);
}

void Painter::outline(const Picture& shape, const Rect& where, float width, Color color) {
    // The copies lie 30 degrees apart on a circle of radius `width`.
    constexpr int Copies = 12;
    for (int i = 0; i < Copies; ++i) {
        const Vec2 shift = directionOf(360.0f * static_cast<float>(i) / Copies) * width;
        picture(shape, {where.min + shift, where.max + shift}, color, Look::Silhouette);
    }
}

void Painter::fill(const Rect& where, Color color) {
    picture(white(), where, color);
}

void Painter::fill(const Corner (&corners)[4]) {
    quad(white(), corners, 1);
}

void Painter::flush() {
    if (vertices_.empty()) return;
    const size_t quads = vertices_.size() / 4;
    // The index pattern is the same for every batch, so indices_ only grows: with 12 indices kept
    // from two quads, the next quad starts at vertex 8.
    for (auto first = static_cast<int>(indices_.size() / 6 * 4); indices_.size() < 6 * quads; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    gpu_.draw(texture_, vertices_, std::span(indices_).first(6 * quads), clipPixels_);
    vertices_.clear();
}

}  // namespace platform
