#pragma once

#include <cairo.h>

#include "island/Island.h"
#include "island/Place.h"

namespace bake::levels {

/// Paints the mainland's top with its patches, fields and paths, on a context in world units.
void paintGround(cairo_t* cr, const Place& place, const Island& island, Chance& chance);

}  // namespace bake::levels
