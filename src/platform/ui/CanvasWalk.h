#pragma once

#include "platform/draw/Painter.h"
#include "platform/ui/Canvas.h"

/// The order of the interface, which drawing and the pointer share. Internal to the runtime.
namespace platform {

/// From the bottom to the top. The list holds until the next call.
const std::vector<Canvas*>& shownScreenCanvases();

/// Visits the enabled drawables of a canvas from the bottom to the top, each with the state that it inherits.
template <class Visit>
void walkCanvas(const Object& object, PaintState state, const Visit& visit) {
    if (object.world().isFlat()) return;
    for (const auto& component : object.components()) {
        if (const Drawable* drawable = component->asDrawable(); drawable && drawable->enabled())
            drawable->affect(state);
    }
    for (const auto& component : object.components()) {
        if (Drawable* drawable = component->asDrawable(); drawable && drawable->enabled()) visit(*drawable, state);
    }
    for (const auto& child : object.children()) {
        const Canvas* inner = child->canvas();
        if (child->active() && (!inner || (inner->enabled() && inner->space() == Canvas::Space::World))) {
            walkCanvas(*child, state, visit);
        }
    }
}

}  // namespace platform
