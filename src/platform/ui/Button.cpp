/*
 * Remembers whether the button is held and calls its handlers. While it is held, `affect` shrinks,
 * lowers and darkens what is painted with the state.
 */
#include "platform/ui/Button.h"

#include "platform/draw/Painter.h"

namespace platform {

void Button::affect(PaintState& state) const {
    constexpr float Shrink = 0.95f, Sink = 2;
    if (!held_ || !sinks) return;
    const Vec2 center = object().worldRect().center();
    // Shrinks about the centre: an x of 200 scales to 190, and the offset adds the missing 10.
    state.view = state.view * Affine::of(center * (1 - Shrink) - Vec2(0, Sink), 0, Vec2(Shrink));
    state.tint = state.tint * Color{0.9f, 0.9f, 0.9f};
}

// The handlers are copied, since one may replace itself.

void Button::pointerDown() {
    held_ = true;
    if (const auto call = onPress) call();
}

void Button::pointerUp(bool tapped) {
    held_ = false;
    // `held_` is already down here, and `onRelease` runs before `onClick`.
    if (const auto call = onRelease) call();
    if (const auto call = onClick; call && tapped) call();
}

}  // namespace platform
