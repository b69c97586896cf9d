/*
 * Presents the level chest: setRewards shows it closed, enableReward swaps it for the reward rows,
 * CollectClicked credits them, and collectAll clears up once the back end has answered.
 */
#include "screens/rewards/ChestPopupHandler.h"

#include "backend/requests/HTTP_STATE.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/PopupView.h"

namespace zephrun {

void ChestPopupHandler::setRewards(std::vector<InGameReward> rewards) {
    UIHandler::Instance().hideVillagePages();
    tapToCollectButton->object().setActive(false);
    UIHandler::isUiActive = true;
    rewardList = std::move(rewards);
    chest->setActive(true);
    // Raised before the delay, so the chest already counts as waiting while it is still closed.
    isChestAvailableToCollect = true;
    callAfter(1.5s, [this] { enableReward(); });
}

void ChestPopupHandler::enableReward() {
    SoundManager::Play(SOUND::SOUND_CHEST_BOX_OPEN);
    tapToCollect->setText(StringConstants::Tap_To_Collect);
    tapToCollect->setEnabled(true);
    showRewards();
    rewardAnimation->restart("ChestReward");
    chest->setActive(false);
    tapToCollectButton->object().setActive(true);
}

void ChestPopupHandler::CollectClicked() {
    // A repeated tap is harmless, because credit ignores it until showRewards runs again.
    credit(HTTP_STATE::CHEST_COLLECT);
    tapToCollect->setEnabled(false);
}

Routine ChestPopupHandler::collectAll() {
    constexpr int LevelsPerRating = 5;
    // The rows must finish flying off before the overlay that holds them is hidden.
    co_await collectRows();
    tapToCollectButton->object().setActive(false);
    isChestAvailableToCollect = false;
    showOverlay(false, *childPopup);
    // Levels 5 and 10 bring up the rating request; level 7 does not, as 7 % 5 is 2.
    if (PlayerProfile::getInstace().CurrentXp() % LevelsPerRating == 0) PopupView::Rate_Us();
}

}  // namespace zephrun
