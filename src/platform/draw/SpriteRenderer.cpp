/*
 * Draws a sprite in its object's coordinates in up to three layers: the rim, the picture over it,
 * and a tinted silhouette that grows more opaque with effectAmount.
 */
#include "platform/draw/SpriteRenderer.h"

#include "platform/draw/Painter.h"

namespace platform {

namespace {

Rect shapeOf(const SpriteRenderer& renderer) {
    const Rect rect = renderer.sprite->rect();
    // Flipping leaves min.x above max.x, which mirrors the picture: -1 to 3 becomes 1 to -3.
    return renderer.flipX ? Rect{{-rect.min.x, rect.min.y}, {-rect.max.x, rect.max.y}} : rect;
}

}  // namespace

void SpriteRenderer::draw(Painter& painter) {
    constexpr Color Withered = Color::hex(0xc9a070);
    if (!sprite) return;
    const Rect where = shapeOf(*this);
    if (outlineWidth > 0) painter.outline(*sprite, where, outlineWidth, outlineColor);
    painter.picture(*sprite, where, color, grey ? Look::Grey : Look::Normal);
    if (effectAmount > 0)
        painter.picture(*sprite, where, color * Withered.withAlpha(0.7f * effectAmount), Look::Silhouette);
}

bool SpriteRenderer::mayShowIn(const Rect& view) const {
    if (!sprite || color.a <= 0) return false;
    const Rect shape = shapeOf(*this);
    // A flipped shape needs its corners put back in order before its bounds are tested.
    return view.overlaps(object().world().bounds({glm::min(shape.min, shape.max), glm::max(shape.min, shape.max)}));
}

}  // namespace platform
