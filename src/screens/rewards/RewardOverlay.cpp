/*
 * Shows reward rows, credits them once and sends them off. The expected order is showRewards,
 * credit, then collectRows.
 */
#include "screens/rewards/RewardOverlay.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"
#include "screens/rewards/RewardUI.h"

namespace zephrun {

void RewardOverlay::showRewards() {
    isClicked = false;
    titleText->setText(StringConstants::Congratulations);
    // Clears rows left from a longer reward: after three lines, a reward of one would otherwise
    // keep two old ones.
    hideRows(rewardUiList);
    for (size_t i = 0; i < shownRows(); ++i) {
        rewardUiList[i]->setData(rewardList[i]);
        rewardUiList[i]->object().setActive(true);
    }
    showOverlay(true, *childPopup);
}

void RewardOverlay::credit(HTTP_STATE request) {
    // Sets the flag and tests its old value in one step.
    if (std::exchange(isClicked, true)) return;
    for (size_t i = 0; i < shownRows(); ++i) rewardUiList[i]->addReward();
    HttpRequestHandler::Instance().addHttpRequest(request);
}

Routine RewardOverlay::collectRows() {
    for (size_t i = 0; i < shownRows(); ++i) co_await rewardUiList[i]->Collect();
}

}  // namespace zephrun
