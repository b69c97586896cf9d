#pragma once

#include "core/base/Singleton.h"
#include "screens/rewards/RewardOverlay.h"

namespace zephrun {

/// The chest that greets the player on a new level.
class ChestPopupHandler : public Singleton<ChestPopupHandler>, public RewardOverlay {
public:
    static inline bool isChestAvailableToCollect = false;

    /// The closed chest.
    Ref<Object> chest;
    Ref<TweenAnimation> rewardAnimation;
    Ref<Text> tapToCollect;
    Ref<Button> tapToCollectButton;

    void setRewards(std::vector<InGameReward> rewards);
    void CollectClicked();
    /// The back end has taken the reward.
    void Collect() { startRoutine(collectAll()); }

private:
    void enableReward();
    Routine collectAll();
};

}  // namespace zephrun
