#pragma once

#include "attack/powers/INGAME_GIFT.h"
#include "attack/powers/POWER.h"
#include "core/base/Runtime.h"

namespace zephrun {

enum class DEFENCE_TYPE;

/// One gift out of a power box.
struct InGameGiftReward {
    /// Draws the contents of a gift; the first matches follow a script.
    static InGameGiftReward draw(INGAME_GIFT gift);

    bool isCoins() const;
    /// Makes an icon's animator show this gift.
    void showOn(Animator& icon) const;

    INGAME_GIFT giftType = INGAME_GIFT::IN_GAME_GIFT_ENERGY;
    POWER power = POWER::POWER_NONE;
    DEFENCE_TYPE defencetype{-1};
    /// Energies, coins or defence elements.
    int64_t count = 1;
};

}  // namespace zephrun
