#pragma once

#include "island/Island.h"
#include "island/Place.h"
#include "rendering/Sprite.h"

/// The small pictures in a place's colours.
namespace bake::levels {

Sprite paintWave(const Place& place);
Sprite paintGlint(const Place& place);
/// One cell of the tornado's track.
Sprite paintDust(const Place& place);

/// Places in the world for waves and glints, spread over all the open water in view.
Line openWaterSpots(const Place& place, const Island& island);

}  // namespace bake::levels
