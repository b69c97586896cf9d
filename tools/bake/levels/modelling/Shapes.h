#pragma once

#include "modelling/Chance.h"
#include "modelling/Model.h"

/// The solids that everything is made of. Each stands on the origin unless it says otherwise.
namespace bake::levels::shapes {

using Outline = std::vector<glm::vec2>;

/// A box whose top may have another size than its bottom.
Mesh taper(glm::vec3 size, glm::vec2 top);
/// A box with rounded upright edges.
Mesh pad(glm::vec3 size, float radius);
/// An outline in x and z, all visible from its middle, given a depth along y.
Mesh slab(const Outline& outline, float depth);
/// A slab with a round top.
Mesh arch(glm::vec3 size);
/// Two sheets that mirror each other; the line is the right one in x and z, from the ridge down.
Mesh roof(const Outline& line, float depth, float thickness);
/// A line of radius and height from the bottom up, turned about z. With 0 sides it is round.
Mesh lathe(const Outline& line, int sides);
/// Centred on the origin.
Mesh ball(float radius, int sides);
/// A lumpy ball, smooth or with facets.
Mesh lump(float radius, bool faceted, Chance& chance);
/// A rod through points whose fourth number is its radius there.
Mesh tube(const std::vector<glm::vec4>& points);
/// The points of a smooth line through the given ones.
std::vector<glm::vec4> smoothed(const std::vector<glm::vec4>& points);
/// A ring that lies around the origin.
Mesh hoop(float radius, float thickness);
/// A frond along y that rises and then droops.
Mesh leaf(float length, float width, float rise, float droop);

}  // namespace bake::levels::shapes
