#pragma once

#include <array>
#include <optional>

#include "platform/data/Json.h"

namespace bake {

/// What pictures.json says about one picture.
struct PictureEntry {
    std::array<int, 2> size{};
    /// Fractions of the size, from the bottom left.
    std::array<double, 2> pivot{0.5, 0.5};
    /// Pixels per unit.
    double ppu = 1;
    /// Left, bottom, right and top of a nine-slice, in pixels.
    std::optional<std::array<int, 4>> border;

    platform::Json json() const;
};

}  // namespace bake
