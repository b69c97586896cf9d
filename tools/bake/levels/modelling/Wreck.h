#pragma once

#include "modelling/Chance.h"
#include "modelling/Model.h"

namespace bake::levels {

/// What a storm leaves of a building: its top torn off, charred beams, and rubble of its own materials all over a
/// footprint of that size. The first solid, which it stands on, is spared.
Model ruined(const Model& building, glm::vec2 footprint);

/// The same without the fire, by a force from 0 to about 1.
Model crumbled(const Model& monument, glm::vec2 footprint, float force);

/// The model with only the first share of its solids: a tree that has lost its leaves.
Model stripped(Model model, float share);

/// Three places along the ruin's fracture, apart from each other.
std::vector<glm::vec3> firePlaces(const Model& whole, const Fracture& fracture, Chance& chance);

}  // namespace bake::levels
