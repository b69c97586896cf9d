#include "screens/rewards/RewardPopupHandler.h"

#include "backend/requests/HTTP_STATE.h"
#include "core/mainscreen/UIHandler.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"

namespace zephrun {

void RewardPopupHandler::setRewards(std::vector<InGameReward> rewards) {
    isRewardAvailableToCollect = true;
    if (UIHandler::Instance().currentPage != PAGE::ResultScreen) hideOpenPage();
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
}

}  // namespace zephrun
