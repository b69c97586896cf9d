#pragma once

#include <cairo.h>

#include "island/Island.h"
#include "modelling/Colour.h"

namespace bake::levels {

/// Paints on a Cairo context, and leaves its transform and clip as it found them.
class Brush {
public:
    explicit Brush(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    /// Takes a context in world units, and paints in rows and columns on a plane `depth` below the ground.
    Brush(cairo_t* cr, float depth);
    Brush(const Brush&) = delete;
    ~Brush() { cairo_restore(cr_); }

    /// These add to the shape that the next fill, stroke or clip uses up.
    Brush& line(const Line& points);
    Brush& polygon(const Line& corners);
    Brush& disc(glm::vec2 centre, float radius);
    /// A disc with a wavy edge.
    Brush& blot(glm::vec2 centre, float radius, Chance& chance);

    void fill(Colour colour, float alpha = 1);
    void stroke(Colour colour, float width, float alpha = 1);
    void clip() { cairo_clip(cr_); }
    /// A disc that fades towards its edge.
    void haze(glm::vec2 centre, float radius, Colour colour, float alpha);

private:
    cairo_t* cr_;
};

}  // namespace bake::levels
