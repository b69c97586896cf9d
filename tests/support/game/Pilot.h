#pragma once

#include <deque>
#include <random>

#include "support/game/Driver.h"

namespace support {

/// Steers the tornado as a person would: it looks four times a second, not too exactly, and its thumb follows a quarter
/// of a second after its eye.
class Pilot {
public:
    explicit Pilot(Driver& driver) : driver_(driver) {}

    /// Runs one frame, steering for whatever the attack needs next.
    void hunt();
    /// Runs one frame, in which the thumb starts on its way to or from the button.
    void want(bool pressed);
    /// Takes the thumb off at once, as for a page that has come up.
    void letGo();

private:
    bool choose();

    Driver& driver_;
    /// Its own, so that the game's draws stay as they are.
    std::minstd_rand eye_;
    /// What the thumb will do in the coming frames.
    std::deque<bool> thumb_;
    bool held_ = false;
    bool choice_ = false;
    int framesUntilLook_ = 0;
};

}  // namespace support
