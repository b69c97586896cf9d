#pragma once

#include <cstdint>
#include "screens/rewards/REWARD_TYPE.h"

namespace zephrun {

/// One line of a reward.
struct InGameReward {
    REWARD_TYPE type = REWARD_TYPE::COINS;
    int64_t amount = 0;
};

}  // namespace zephrun
