#pragma once

#include <optional>
#include <vector>

#include "modelling/Material.h"

namespace bake::levels {

/// A model's x points to the lower right of the screen, y to the lower left and z up.
/// The origin is the middle of its footprint.
inline constexpr float UnitsPerCell = 10;

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    /// Where the material's pattern is looked up.
    glm::vec2 onSurface;
};

/// Three vertices to a triangle, wound either way.
using Mesh = std::vector<Vertex>;

struct Solid {
    Material material;
    Mesh mesh;
    /// Whether the model's fracture takes away its upper part.
    bool broken = false;
};

/// The jagged, slanting surface above which a ruin has lost everything.
struct Fracture {
    float heightAt(glm::vec2 ground) const;

    /// Its height at the back left and at the front right.
    float high = 0;
    float low = 0;
    /// The point where it is half-way down, and the way down, as long as one over the slope's length.
    glm::vec2 middle{};
    glm::vec2 fall{};
};

/// A part that turns about its own y axis in the game.
struct Wing {
    std::vector<Solid> solids;
    glm::mat4 placement{1};
};

struct Model {
    std::vector<Solid> solids;
    std::vector<Wing> wings;
    std::optional<Fracture> fracture;
};

Mesh transformed(Mesh mesh, const glm::mat4& transform);

}  // namespace bake::levels
