#pragma once

#include "platform/scene/Object.h"

namespace platform {

/// Lines its object's active children up by their sizes, late in every frame while it is enabled.
class Layout : public Component {
public:
    enum class Direction { Row, Column };

    explicit Layout(Direction way = Direction::Row, float gap = 0) : direction(way), spacing(gap) {}

    Direction direction;
    float spacing;
    Vec2 padding{0};
    /// Where the line sits in the rectangle.
    Vec2 align = Anchor::Center;
    /// Makes the rectangle as long as the line, as a list's content needs.
    bool fitContent = false;

    /// At once, for code that reads positions in the same frame.
    void arrange();

protected:
    void onLateStep() override { arrange(); }
};

}  // namespace platform
