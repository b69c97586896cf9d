#pragma once

#include "island/Island.h"
#include "island/Place.h"
#include "modelling/Workshop.h"
#include "rendering/Sprite.h"

namespace bake::levels {

/// The island with its cliffs, beaches, shallows and ornaments. Its pivot is the island's centre.
Sprite paintBackground(const Place& place, const Island& island, Workshop& workshop);

/// The surf that goes below the background, with the same pivot.
Sprite paintFoam(const Place& place, const Island& island);

}  // namespace bake::levels
