#pragma once

#include "platform/ui/Control.h"

namespace platform {

/// A window on a larger `content` child, moved by dragging (also from a button in it) and by the wheel.
/// It masks what lies outside, and shows a thin bar while there is more to see.
class ScrollList : public Control {
public:
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    /// Hung on the top (or left) edge, with its pivot there.
    Ref<Object> content;
    Color barColor{0, 0, 0, 0.25f};

    /// How far the content is scrolled from its start.
    float offset() const { return offset_; }
    void scrollTo(float offset);
    /// Scrolls as little as brings the object into view.
    void reveal(const Object& item);
    bool canScroll() const { return range() > 0; }

    /// For the pointer: a move in screen units.
    void drag(Vec2 move);
    void turnWheel(float notches);

    void affect(PaintState& state) const override;
    void draw(Painter& painter) override;

protected:
    void onLateStep() override;

private:
    float range() const;

    float offset_ = 0;
    float speed_ = 0;
};

}  // namespace platform
