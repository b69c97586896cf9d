#pragma once

#include "modelling/Chance.h"
#include "modelling/Model.h"

namespace bake::levels {

/// What is left of a model after a storm of the given force, from 0 to 1: its top torn off, charred beams, and
/// rubble of its own materials all over a footprint of that size. The first solid, which it stands on, is spared.
Model wrecked(const Model& whole, glm::vec2 footprint, float force);

/// The model with only the first share of its solids: a tree that has lost its leaves.
Model stripped(Model model, float share);

/// Three places along the ruin's fracture, apart from each other.
std::vector<glm::vec3> firePlaces(const Model& whole, const Fracture& fracture, Chance& chance);

}  // namespace bake::levels
