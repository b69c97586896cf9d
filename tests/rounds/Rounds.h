#pragma once

#include <cstdint>
#include <string>

#include "rounds/Trials.h"

/// Each round starts its trials and prints its figures. A trial throws when the game lets the player down.
namespace rounds {

/// Random input for so many frames in all, with a way back to a working village at regular points.
void monkeyRound(Trials& trials, uint64_t seed, int frames);
/// With a folder, it tells every move and leaves a picture of where it failed.
void monkeyTrial(uint64_t seed, int frames, const std::string& traceFolder);

/// Spoils each request of each journey in each way; or, with a size, so many of those cases.
void requestRound(Trials& trials, uint64_t seed, int size);
/// Plays the journey with that request (counted among those of its path) spoilt; undisturbed without a path.
void requestTrial(uint64_t seed, const std::string& journey, const std::string& path, int occurrence,
                  const std::string& fault);

/// Kills the game, the server or both so many times.
void killRound(Trials& trials, uint64_t seed, int kills);
/// Kills one player's game again and again.
void killTrial(uint64_t seed, int kills);
/// That game: it plays until it is killed, and reports what the server has acknowledged.
void playUntilKilled(uint64_t seed, const std::string& dataFolder, const std::string& settingsFile);

}  // namespace rounds
