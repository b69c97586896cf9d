#pragma once

namespace zephrun {

enum class Bet_State {
    State_Off,
    /// Chosen, and effective from the next opponent.
    State_Intermediate,
    /// Running against one opponent.
    State_On
};

}  // namespace zephrun
