#pragma once

#include <span>

#include "support/game/Village.h"

namespace rounds {

using namespace support;

/// A short piece of play. It ends with the requests that it is about, as any later save would cover up their faults.
struct Journey {
    const char* name;
    /// Sets the player and their neighbours up, at the first launch.
    std::function<void(Driver&)> prepare;
    std::function<void(Driver&)> play;
};

std::span<const Journey> journeys();

// Things to do in a village that takes taps.

/// Or repairs, where that kind lies in ruins.
void buyBuilding(Driver& game, int kind);
void buyCoins(Driver& game);
void buyEnergies(Driver& game);
void refreshOpponent(Driver& game);

}  // namespace rounds
