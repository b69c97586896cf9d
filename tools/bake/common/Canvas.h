#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace bake {

/// A Cairo image, transparent at first, and the context that draws on it.
class Canvas {
public:
    Canvas(int width, int height);
    /// Reads a baked PNG file, or throws.
    static Canvas load(const std::string& path);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    /// The bytes of a PNG file with straight alpha; the same pixels always give the same bytes.
    /// Colour is bled into the transparent pixels, so that filtering leaves no dark fringe.
    std::string png() const;

private:
    /// Takes the surface over.
    explicit Canvas(cairo_surface_t* surface);

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake
