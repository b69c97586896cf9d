/*
 * Shows one reward at a time and queues those that arrive meanwhile.
 */
#include "screens/rewards/RewardPopupHandler.h"

#include "backend/requests/HTTP_STATE.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"

namespace zephrun {

void RewardPopupHandler::setRewards(std::vector<InGameReward> rewards) {
    if (std::exchange(isRewardAvailableToCollect, true)) return waiting_.push_back(std::move(rewards));
    rewardList = std::move(rewards);
    messegeText->setText(StringConstants::Gift_Text);
    buttonText->setText(StringConstants::Collect);
    showRewards();
}

void RewardPopupHandler::CollectClicked() {
    credit(HTTP_STATE::REWARD_COLLECT);
}

Routine RewardPopupHandler::collectAll() {
    co_await collectRows();
    isRewardAvailableToCollect = false;
    showOverlay(false, *childPopup);
    // The flag is down by now, so the first waiting reward is shown and the rest queue again. The
    // list is swapped out first because setRewards appends to waiting_ during the loop.
    for (auto& rewards : std::exchange(waiting_, {})) setRewards(std::move(rewards));
}

}  // namespace zephrun
