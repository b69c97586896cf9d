#pragma once

#include "support/game/Driver.h"

namespace support {

/// An attack that a test lays out itself, on the first level's island.
struct Battle {
    Json objective = Json::array({1, 2});
    int buildings = 5;
    /// Every defence at its limit. The server knows nothing of such an attack, so it must not reach its result.
    bool defended = false;
    /// Played before this one.
    int matches = 10;
};

/// From the first launch to the moment at which the tornado has arrived.
void startBattle(Driver& driver, const Battle& battle = {});
/// The same from the village, or in place of a battle that is still in play.
void startNextBattle(Driver& driver, const Battle& battle);

}  // namespace support
