#pragma once

#include <string>
#include <vector>

#include "modelling/Scope.h"

namespace bake::levels {

/// Where the copies of a statement go; a single one unless a modifier repeats it.
struct Placements {
    /// Moves and multiplies the copies as one modifier says, or throws.
    void apply(const std::string& modifier, const Scope& scope, Chance& chance);

    std::vector<glm::mat4> copies{glm::mat4(1)};
    /// The number of flat sides of turned shapes; 0 makes them round.
    int sides = 0;
};

}  // namespace bake::levels
