/*
 * Keeps a roster of the screen canvases and lists the shown ones by sorting order. `Group` and
 * `Mask` change the paint state that the objects below them inherit: one its tint and grey, the
 * other its clip.
 */
#include <algorithm>

#include "platform/scene/Roster.h"
#include "platform/ui/CanvasWalk.h"

namespace platform {

namespace {

Roster<Canvas> screenCanvases;

// One canvas that is not live, the given one or any above it, hides the given one.
bool isShown(const Canvas& canvas) {
    for (const Object* object = &canvas.object(); object; object = object->parent()) {
        if (object->canvas() && !object->canvas()->isLive()) return false;
    }
    return true;
}

}  // namespace

const std::vector<Canvas*>& shownScreenCanvases() {
    static std::vector<Canvas*> shown;
    shown.clear();
    screenCanvases.forEach([](Canvas& canvas) {
        if (!isShown(canvas)) return;
        // Inserts behind equal orders, so these keep the roster's order: another 0 added to 0 and
        // 5 lands between them.
        shown.insert(std::ranges::upper_bound(shown, canvas.sortingOrder, {}, &Canvas::sortingOrder), &canvas);
    });
    return shown;
}

void Canvas::onAttach() {
    object().canvas_ = this;
    // A world canvas keeps its own size and stays off the roster.
    if (space_ != Space::Screen) return;
    object().coverScreen();
    screenCanvases.add(*this);
}

void Group::affect(PaintState& state) const {
    state.tint = state.tint * color;
    state.grey |= grey;
}

void Mask::affect(PaintState& state) const {
    state.clip = state.clip.clippedTo(state.view.bounds(object().worldRect()));
}

}  // namespace platform
