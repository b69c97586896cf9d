/*
 * Puts one renderer on a layer at a base order plus its own offset, so base 100 and offset 3 give
 * 103.
 */
#include "village/objects/SpriteLayeringData.h"

#include "platform/draw/SpriteRenderer.h"

namespace zephrun {

SpriteLayeringData::SpriteLayeringData(SpriteRenderer& picture, int offset) : sprite(picture), sortingOrder(offset) {}

void SpriteLayeringData::sort(int baseOrder, SortingLayer layer) const {
    Drawable* renderer = isPartcile ? particle.get() : sprite.get();
    if (!renderer) return;
    renderer->sortingOrder = baseOrder + sortingOrder;
    renderer->sortingLayer = layer;
}

}  // namespace zephrun
