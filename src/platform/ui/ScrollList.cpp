/*
 * Slides a content object along one axis behind a fixed window. Drag, wheel, reveal and leftover
 * speed all go through scrollTo, which clamps the offset and then places the content, so the two
 * agree. drag also builds up speed_, which onLateStep spends and wears down.
 */
#include "platform/ui/ScrollList.h"

#include "platform/draw/Painter.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

/// The way the content moves as the offset grows.
Vec2 forwards(ScrollList::Axis axis) {
    return axis == ScrollList::Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

float lengthOf(Vec2 size, ScrollList::Axis axis) {
    return std::abs(glm::dot(size, forwards(axis)));
}

}  // namespace

float ScrollList::range() const {
    return content ? std::max(0.0f, lengthOf(content->size(), axis) - lengthOf(object().size(), axis)) : 0;
}

void ScrollList::scrollTo(float offset) {
    offset_ = glm::clamp(offset, 0.0f, range());
    if (content) content->setAnchoredPosition(forwards(axis) * offset_);
}

void ScrollList::reveal(const Object& item) {
    const Rect window = object().rect();
    const Affine& world = object().world();
    // Both overshoots are measured in the list's own space and are zero for an item inside the
    // window, so the offset then stays.
    const Vec2 below = glm::max(window.min - world.undo(item.worldRect().min), Vec2(0));
    const Vec2 beyond = glm::max(world.undo(item.worldRect().max) - window.max, Vec2(0));
    if (!world.isFlat()) scrollTo(offset_ + glm::dot(below - beyond, forwards(axis)));
}

void ScrollList::drag(Vec2 move) {
    const float distance = glm::dot(move, forwards(axis));
    speed_ = glm::mix(speed_, distance, 0.5f);
    scrollTo(offset_ + distance);
}

void ScrollList::turnWheel(float notches) {
    constexpr float UnitsPerNotch = 70;
    speed_ = 0;
    scrollTo(offset_ - notches * UnitsPerNotch);
}

void ScrollList::onLateStep() {
    constexpr float Friction = 0.92f, Slowest = 0.3f;
    // Speed wears down while held too, so a finger that rests before letting go leaves little
    // glide; a new press stops it.
    speed_ = std::abs(speed_) < Slowest || Input::pressed() ? 0 : speed_ * Friction;
    scrollTo(offset_ + (Input::held() ? 0 : speed_));
}

void ScrollList::affect(PaintState& state) const {
    state.clip = state.clip.clippedTo(state.view.bounds(object().worldRect()));
}

void ScrollList::draw(Painter& painter) {
    constexpr float Thickness = 5;
    if (!canScroll()) return;
    const Rect window = object().rect();
    const float whole = lengthOf(content->size(), axis);
    // With a window of 200, content of 800 and offset 300, the bar runs from 0.375 to 0.625;
    // vertically it is flipped, since y grows upwards.
    const float from = offset_ / whole, to = from + 1 - range() / whole;
    painter.fill(axis == Axis::Vertical ? Rect{window.at({1, 1 - to}) - Vec2(Thickness, 0), window.at({1, 1 - from})}
                                        : Rect{window.at({from, 0}), window.at({to, 0}) + Vec2(0, Thickness)},
                 barColor);
}

}  // namespace platform
