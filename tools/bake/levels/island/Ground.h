#pragma once

#include <cairo.h>

#include "island/Island.h"
#include "island/Place.h"

namespace bake::levels {

/// Round parts of the ground that something has been painted on.
class Clearings {
public:
    void add(glm::vec2 centre, float radius) { circles_.emplace_back(centre, radius); }
    bool reach(glm::vec2 point, float room = 0) const;

private:
    std::vector<glm::vec3> circles_;
};

/// Paints the mainland's top with its patches, fields and paths, on a context in world units.
Clearings paintGround(cairo_t* cr, const Place& place, const Island& island, Chance& chance);

}  // namespace bake::levels
