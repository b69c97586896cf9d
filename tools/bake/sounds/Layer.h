#pragma once

#include "Track.h"
#include "common/Source.h"

namespace bake {

/// Synthesises one layer of a recipe, a tone or filtered noise under an envelope, and mixes it into the track.
/// Layers with different seeds have unrelated noise.
void addLayer(Track& track, const Source& layer, unsigned seed);

}  // namespace bake
