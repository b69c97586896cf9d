/*
 * Makes blank pictures whose context works in world units, with y upwards, and paints pictures
 * into such contexts.
 */
#include "rendering/Sprite.h"

namespace bake::levels {

Sprite Sprite::blank(glm::vec2 least, glm::vec2 most, float ppu) {
    const glm::ivec2 size(glm::round((most - least) * ppu));
    Sprite sprite{Canvas(size.x, size.y), glm::vec2(-least.x, most.y) * ppu, ppu};
    cairo_t* cr = sprite.canvas.context();
    cairo_translate(cr, sprite.pivot.x, sprite.pivot.y);
    cairo_scale(cr, ppu, -ppu);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    return sprite;
}

void Sprite::draw(cairo_t* cr, glm::vec2 at, bool flipped) const {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, (flipped ? -1 : 1) / ppu, -1 / ppu);
    // With the pivot at the origin, the flip mirrors the picture about it, and the negative y
    // scale sets the rows upright again.
    cairo_set_source_surface(cr, canvas.surface(), -pivot.x, -pivot.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace bake::levels
