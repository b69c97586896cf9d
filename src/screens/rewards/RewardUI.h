#pragma once

#include "screens/common/PoppingRow.h"
#include "screens/rewards/InGameReward.h"

namespace zephrun {

/// Shows, credits and sends off one line of a reward.
class RewardUI : public PoppingRow {
public:
    Ref<Image> icon;
    Ref<Text> amountText;

    void setData(const InGameReward& line);
    void addReward() const;
    /// Flies the reward to its counter and hides the row.
    Routine Collect();

private:
    Routine UnScale();

    InGameReward reward;
};

}  // namespace zephrun
