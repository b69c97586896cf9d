/*
 * Draws a frame: the cleared background, the sorted world, then the screen canvases on top. gather
 * walks the tree and enqueue fills visible_ and keys_ side by side; sorting touches only the keys,
 * which lead back into visible_. A canvas in the world is sorted as one drawable, and its contents
 * are then walked by drawCanvas.
 */
#include "platform/draw/Renderer.h"

#include <algorithm>

#include "platform/draw/Camera.h"
#include "platform/draw/Screen.h"
#include "platform/ui/CanvasWalk.h"

namespace platform {

namespace {

// With 8 bits of layer and 32 of order, this fills a 64-bit key and leaves room for 16,777,216
// drawables.
constexpr int IndexBits = 24;

}

void Renderer::draw() {
    const Camera* camera = Camera::main();
    textures_.beginFrame();
    gpu_.clear(camera ? camera->background : Colors::Black);
    if (camera) drawWorld(camera->worldToScreen(), camera->view());
    for (const Canvas* canvas : shownScreenCanvases()) drawCanvas(canvas->object(), {.clip = Screen::rect()});
    painter_.flush();
}

void Renderer::drawWorld(const Affine& worldToScreen, const Rect& view) {
    visible_.clear();
    keys_.clear();
    gather(Object::root(), view);
    std::ranges::sort(keys_);

    const PaintState state{.view = worldToScreen, .clip = Screen::rect()};
    painter_.begin(state);
    for (const uint64_t key : keys_) {
        Drawable& drawable = *visible_[key & ((1 << IndexBits) - 1)];
        if (drawable.isCanvas()) {
            drawCanvas(drawable.object(), state);
            // drawCanvas leaves the painter in the state of the last thing it drew, so the world's
            // state is set again.
            painter_.begin(state);
        } else {
            painter_.setTransform(drawable.object().world());
            drawable.draw(painter_);
        }
    }
}

void Renderer::gather(const Object& object, const Rect& view) {
    if (Canvas* canvas = object.canvas()) {
        if (canvas->enabled() && canvas->space() == Canvas::Space::World) enqueue(*canvas);
        // What lies below a canvas is left to drawCanvas; going on here would draw it twice.
        return;
    }
    for (const auto& component : object.components()) {
        Drawable* drawable = component->asDrawable();
        if (drawable && drawable->enabled() && drawable->mayShowIn(view)) enqueue(*drawable);
    }
    for (const auto& child : object.children()) {
        if (child->active()) gather(*child, view);
    }
}

void Renderer::enqueue(Drawable& drawable) {
    // Ranks from -128 to 127 map to 0 to 255, so -1 becomes 127 and sorts below 0 at 128.
    const uint64_t layer = static_cast<uint8_t>(drawable.sortingLayer.rank + 128);
    // Flipping the sign bit makes negative orders sort first as unsigned numbers.
    const uint64_t order = static_cast<uint32_t>(drawable.sortingOrder) ^ 0x8000'0000u;
    keys_.push_back((layer << 32 | order) << IndexBits | visible_.size());
    visible_.push_back(&drawable);
}

void Renderer::drawCanvas(const Object& object, const PaintState& state) {
    walkCanvas(object, state, [this](Drawable& drawable, const PaintState& inherited) {
        if (inherited.tint.a <= 0) return;
        painter_.begin(inherited);
        painter_.setTransform(drawable.object().world());
        drawable.draw(painter_);
    });
}

}  // namespace platform
