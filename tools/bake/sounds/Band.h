#pragma once

#include <string>

#include "Score.h"
#include "Track.h"

namespace bake {

/// Plays a score on the instruments of a sound font and mixes it into the track, with a peak of 1 like a layer.
void addScore(Track& track, const Score& score, const std::string& soundFont);

}  // namespace bake
