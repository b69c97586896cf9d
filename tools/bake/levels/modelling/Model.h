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

/// An upright box around some points; empty at first.
struct Bounds {
    static Bounds of(const Mesh& mesh);

    void add(glm::vec3 point) { least = min(least, point), most = max(most, point); }
    glm::vec3 size() const { return most - least; }
    bool touches(const Bounds& other, float slack) const;

    glm::vec3 least{1e9f};
    glm::vec3 most{-1e9f};
};

struct Solid {
    Material material;
    Mesh mesh;
    /// Whether the model's fracture takes away its upper part.
    bool broken = false;
    /// Smoke, flames and animals are gone from a ruin.
    bool fleeting = false;
};

/// The jagged, slanting surface above which a ruin has lost everything.
struct Fracture {
    float heightAt(glm::vec2 ground) const;

    /// Its height at the back and at the front.
    float high = 0;
    float low = 0;
    /// The point where it is half-way down, and the way down, as long as one over the slope's length.
    glm::vec2 middle{};
    glm::vec2 fall{};
    /// A building is hollow and burnt out; a monument is clean stone all through.
    bool gutted = true;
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
    /// Whether the first solid is a plot, which catches the shadows of the others.
    bool onPlot = false;
};

Mesh transformed(Mesh mesh, const glm::mat4& transform);

}  // namespace bake::levels
