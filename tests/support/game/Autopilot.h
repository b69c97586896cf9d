#pragma once

#include "support/game/Driver.h"

/// Plays the game. It may read the game's state to aim, but acts only by pressing and releasing.
namespace support::Autopilot {

/// From a first launch as guest to the village after the first attack.
void playTutorial(Driver& driver);
/// From the village through one attack and its result page, back to the village.
void playAttack(Driver& driver);
/// Attacks, waits for energy, repairs and builds until the next level stands open.
void playLevel(Driver& driver);

/// From wherever the game stands, even in the tutorial or an attack, to a village that takes taps.
void returnToVillage(Driver& driver);

// Their pieces.

/// Ends the tutorial's current step.
void playTutorialStep(Driver& driver);
/// From a tapped attack button to the opening of the result page. It declines a video.
void steerToResult(Driver& driver);
void leaveResult(Driver& driver);
/// Until the popup announces that all of the level's buildings stand.
void finishVillage(Driver& driver);
/// From that popup to the next village.
void moveOn(Driver& driver);

}  // namespace support::Autopilot
