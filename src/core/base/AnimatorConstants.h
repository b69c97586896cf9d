/*
 * Supplies the names and integers that drive the game's animators, so that callers pass a shared
 * constant instead of a bare string or number. The integers are plain ints that repeat from group
 * to group, and the compiler accepts a value of one group where another is meant.
 */
#pragma once

#include <string_view>

namespace zephrun {

/// The animators' parameter names and state values.
struct AnimatorConstants {
    static constexpr std::string_view State = "State", SemiOpen = "SemiOpen", Flip = "Flip", Power = "Power",
                                      GiftId = "GiftId", DefenceType = "Defence";

    static constexpr int BUILDING_EDIT = 0, BUILDING_EDIT_DONE = 1;
    // Damaged and Repairing are the same number, so this value alone cannot tell them apart.
    static constexpr int BUILDING_Normal = 0, BUILDING_Damaged = 1, BUILDING_Repairing = 1;
    static constexpr int CLOUD_FILL = 0, CLOUD_FALL_BACK = 1, CLOUD_FALL_SEMI = 2;
    static constexpr int ProgressbarNormal = 1, ProgressbarFull = 2;
    static constexpr int CRACK_IDLE = 0, CRACK = 1;
    static constexpr int CLOSED = 0, OPENED = 1;
    static constexpr int TRESsURE_COINS = 0, TRESsURE_EMPTY = 1;
    static constexpr int Tree_1_IDLE = 0, Tree_1_state_1 = 1, Tree_1_state_2 = 2, Tree_1_state_3 = 3;
    static constexpr int BFL_2_IDLE = 0, BFL_2_state_1 = 1, BFL_2_state_2 = 2, BFL_2_state_3 = 3;
    static constexpr int Bush_IDLE = 0, Bush_Complete = 1;
    static constexpr int DEFENCE_HIDDEN = -1, DEFENCE_NORMAL = 0, DEFENCE_ATTACK = 1, DEFENCE_DAMAGED = 2, REATTACK = 3;
};

}  // namespace zephrun
