#pragma once

#include <cstdint>
#include "formats/WheelTuning.h"
#include "village/inventory/DEFENCE_TYPE.h"

namespace zephrun {

/// One prize of the wheel.
struct SPIN_ITEM {
    SpinItemType type = SpinItemType::TYPE_COINS;
    /// Coins, energies or defences.
    int64_t reward = 0;
    DEFENCE_TYPE defenceType = DEFENCE_TYPE::NONE;
};

}  // namespace zephrun
