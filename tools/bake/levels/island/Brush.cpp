/*
 * Builds Cairo paths from simple shapes and paints them. Shapes pile up in the context's current
 * path until a fill, stroke or clip uses it up, so overlapping shapes that are filled together
 * blend as one.
 */
#include "island/Brush.h"

#include "rendering/Renderer.h"

namespace bake::levels {

using glm::vec2;

// The delegated constructor saves the context first, so the destructor undoes this transform as
// well. The matrix maps a point as toWorld does, then lowers its y by `depth`.
Brush::Brush(cairo_t* cr, float depth) : Brush(cr) {
    const cairo_matrix_t groundToWorld{HalfCell.x, HalfCell.y, -HalfCell.x, HalfCell.y, 0, -depth};
    cairo_transform(cr_, &groundToWorld);
}

Brush& Brush::line(const Line& points) {
    cairo_new_sub_path(cr_);
    for (const vec2 point : points) cairo_line_to(cr_, point.x, point.y);
    return *this;
}

Brush& Brush::polygon(const Line& corners) {
    line(corners);
    cairo_close_path(cr_);
    return *this;
}

Brush& Brush::disc(vec2 centre, float radius) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, radius, 0, Turn);
    return *this;
}

// The noise is sampled around a circle, so the edge closes without a jump. A radius of 0.13 gets
// the least 14 corners, 1 gets 36, and anything above about 3 gets 110.
Brush& Brush::blot(vec2 centre, float radius, Chance& chance) {
    const vec2 shift{chance.spread(99), chance.spread(99)};
    Line corners(std::clamp(static_cast<size_t>(radius * 36), size_t{14}, size_t{110}));
    for (size_t index = 0; index < corners.size(); ++index) {
        const vec2 way = heading(Turn * index / corners.size());
        corners[index] =
            centre +
            way * radius * (0.6f + 0.6f * noise(shift + way * 1.1f) + 0.06f * radius * noise(shift + way * 3.5f));
    }
    return polygon(corners);
}

void Brush::fill(Colour colour, float alpha) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, alpha);
    cairo_fill(cr_);
}

void Brush::stroke(Colour colour, float width, float alpha) {
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, alpha);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// A shape still pending from earlier calls would be filled with the gradient too.
void Brush::haze(vec2 centre, float radius, Colour colour, float alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    for (const float stop : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        cairo_pattern_add_color_stop_rgba(gradient, stop, colour.r, colour.g, colour.b,
                                          alpha * glm::smoothstep(1.f, 0.f, stop));
    }
    cairo_set_source(cr_, gradient);
    cairo_pattern_destroy(gradient);
    disc(centre, radius);
    cairo_fill(cr_);
}

}  // namespace bake::levels
