#pragma once

#include "core/base/Runtime.h"
#include "platform/draw/Drawable.h"

namespace zephrun {

/// One renderer of a map object, and how far above the object's base order it is drawn.
struct SpriteLayeringData {
    SpriteLayeringData(SpriteRenderer& picture, int offset);
    SpriteLayeringData(Drawable& other, int offset) : isPartcile(true), particle(other), sortingOrder(offset) {}

    Ref<SpriteRenderer> sprite;
    bool isPartcile = false;
    /// Particles, or anything else that is no sprite.
    Ref<Drawable> particle;
    int sortingOrder = 0;

    void sort(int baseOrder, SortingLayer layer) const;
};

}  // namespace zephrun
