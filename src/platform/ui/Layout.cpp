/*
 * Lines children up in a row to the right or a column downwards. A first pass adds up their
 * lengths and a second places them; both must skip the same children, or the line would sit off
 * its alignment.
 */
#include "platform/ui/Layout.h"

namespace platform {

void Layout::arrange() {
    const int along = direction == Direction::Row ? 0 : 1;
    const float way = direction == Direction::Row ? 1 : -1;

    // Cancels the gap after the last child: 10 and 20 with a spacing of 5 give 35. No children
    // give -5, raised to 0 below.
    float length = -spacing;
    for (const auto& child : object().children()) {
        if (child->activeSelf() && !child->isBeingDestroyed()) length += child->size()[along] + spacing;
    }
    length = std::max(length, 0.0f);
    // Must precede `origin`, which reads the resized rectangle.
    if (fitContent) {
        Vec2 size = object().size();
        size[along] = length + 2 * padding[along];
        object().setSize(size);
    }

    const Vec2 origin = object().rect().grown(-padding).at(align);
    // A column starts at its top: length 35, centred on 0, starts at 17.5, and a first child of 10
    // reaches down to 7.5.
    float edge = origin[along] - length * align[along] + (way < 0 ? length : 0);
    for (const auto& child : object().children()) {
        if (!child->activeSelf() || child->isBeingDestroyed()) continue;
        const Vec2 size = child->size();
        Vec2 corner = origin - size * align;
        corner[along] = way < 0 ? edge - size[along] : edge;
        child->setLocalPosition(corner + size * child->pivot());
        edge += way * (size[along] + spacing);
    }
}

}  // namespace platform
