#pragma once

#include "core/base/Runtime.h"
#include "screens/common/Overlay.h"
#include "screens/rewards/InGameReward.h"

namespace zephrun {

class RewardUI;
enum class HTTP_STATE;

/// What the reward popup and the chest share: rows that are credited once, and fly off when the back end knows.
class RewardOverlay : public Overlay {
public:
    Ref<Text> titleText;
    Ref<Object> childPopup;
    std::vector<Ref<RewardUI>> rewardUiList;

protected:
    void showRewards();
    /// Credits the rows and tells the back end; a second tap does nothing.
    void credit(HTTP_STATE request);
    /// Sends the rows off one after another.
    Routine collectRows();

    std::vector<InGameReward> rewardList;
    bool isClicked = false;

private:
    size_t shownRows() const { return std::min(rewardList.size(), rewardUiList.size()); }
};

}  // namespace zephrun
