#pragma once

#include "core/base/Singleton.h"
#include "screens/rewards/RewardOverlay.h"

namespace zephrun {

/// Hands out the reward for coming back or for signing in.
class RewardPopupHandler : public Singleton<RewardPopupHandler>, public RewardOverlay {
public:
    static inline bool isRewardAvailableToCollect = false;

    Ref<Text> messegeText, buttonText;

    void setRewards(std::vector<InGameReward> rewards);
    void CollectClicked();
    /// The back end has taken the reward.
    void Collect() { startRoutine(collectAll()); }

private:
    Routine collectAll();

    /// Rewards that came while another was on screen.
    std::vector<std::vector<InGameReward>> waiting_;
};

}  // namespace zephrun
