/*
 * Places objects in a tree of rectangles. The setters store inputs and call touch, which marks the
 * object and its subtree; refresh works out rect_ and world_ from those inputs and from the
 * parent's results. Several changes in a row thus cost one recalculation.
 */
#include "platform/draw/Screen.h"
#include "platform/scene/Object.h"

namespace platform {

void Object::touch() {
    // A dirty object has only dirty descendants, so the walk can stop here.
    if (std::exchange(dirty_, true)) return;
    for (const auto& child : children_) child->touch();
}

Vec2 Object::anchorPoint() const {
    return parent_->rect().at(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Object::refresh() const {
    dirty_ = false;
    if (!parent_) return;
    // The parent is refreshed in any case: touch relies on a clean object having clean parents.
    const Affine& above = parent_->world();
    const Vec2 size = coversScreen_ ? Screen::size() : size_ + parent_->rect_.size() * (anchorMax_ - anchorMin_);
    // The pivot is the origin of local space: with width 100 and pivot 0.25, x runs from -25 to
    // 75.
    rect_ = {-pivot_ * size, (1.0f - pivot_) * size};
    world_ = coversScreen_ ? Affine::of(size * pivot_ + offset_, rotation_, scale_)
                           : above * Affine::of(localPosition(), rotation_, scale_);
}

Vec2 Object::localPosition() const {
    return anchorPoint() + offset_;
}

void Object::setLocalPosition(Vec2 position) {
    setAnchoredPosition(position - anchorPoint());
}

void Object::setPosition(Vec2 worldPosition) {
    // Solves the screen case of refresh for offset_; the parent's transform plays no part in it.
    if (coversScreen_) return setAnchoredPosition(worldPosition - Screen::size() * pivot_);
    // Under a parent scaled to nothing every place is the same; the old one is kept for when it grows again.
    if (const Affine& above = parent_->world(); !above.isFlat()) setLocalPosition(above.undo(worldPosition));
}

void Object::setAnchoredPosition(Vec2 offset) {
    if (std::exchange(offset_, offset) != offset) touch();
}

void Object::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) touch();
}

void Object::setRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) touch();
}

void Object::rotate(float degrees) {
    // fmod keeps the sign: 350 + 20 gives 10, and -350 - 20 gives -10.
    setRotation(std::fmod(rotation_ + degrees, 360.0f));
}

Object& Object::place(Vec2 anchor, Vec2 offset, Vec2 size) {
    setAnchoredPosition(offset);
    return setAnchors(anchor, anchor).setSize(size);
}

Object& Object::stretch(float left, float bottom, float right, float top) {
    // For left 10, right 30, pivot 0.5 and a parent from 0 to 200, the offset is 10 - 20 = -10 and
    // the width 200 - 40 = 160; the pivot lies at 90 and the edges at 10 and 170.
    const Vec2 margins(left + right, bottom + top);
    setAnchoredPosition(Vec2(left, bottom) - margins * pivot_);
    return setAnchors(Anchor::BottomLeft, Anchor::TopRight).setSize(-margins);
}

Object& Object::coverScreen() {
    coversScreen_ = true;
    touch();
    return *this;
}

Object& Object::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    touch();
    return *this;
}

Object& Object::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    touch();
    return *this;
}

Object& Object::setSize(Vec2 size) {
    if (std::exchange(size_, size) != size) touch();
    return *this;
}

}  // namespace platform
