#pragma once

#include "core/base/Runtime.h"
#include "platform/draw/Drawable.h"

namespace zephrun {

/// The map's sorting layers, from the bottom up.
struct LayerConstants {
    /// The sea and the background (at negative orders), and what the grid lays on its cells.
    static constexpr SortingLayer Layer_default{"default", 0};
    static constexpr SortingLayer Layer_Map_Objects{"MapObjects", 1};
    /// The tornado in contact, flying defences, and whatever is being edited.
    static constexpr SortingLayer Layer_Tornado{"Tornado", 2};
    /// Birds, weather and effects above everything.
    static constexpr SortingLayer Layer_Sky{"Sky", 3};

    /// Turns a depth on the grid into a base sorting order.
    static constexpr int Layer_Multiplier = 3;
};

}  // namespace zephrun
