/*
 * Words a two-button message and carries out the answer, with `page` choosing between the coin
 * shortage and the restoring of an older profile. Both buttons pass their action to answer; only
 * the restore question gives those actions anything to do.
 */
#include "screens/offers/NotEnoughCoins.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Text.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/rewards/RewardTimeChecker.h"

namespace zephrun {

void NotEnoughCoins::onShow() {
    using Texts = StringConstants;
    const bool restore = page == PAGE::UserPresentPopup;
    TitleText->setText(restore ? Texts::USER_ALREAY_EXIST : Texts::Not_Enough_Coins);
    MessegeText->setText(restore ? Texts::USER_ALREAY_MESSEGE : Texts::Dont_have_enough_coins_to_continue);
    shopText->setText(restore ? Texts::Yes : Texts::Shop);
    OkText->setText(restore ? Texts::No : Texts::OK);
}

void NotEnoughCoins::BuyClicked() {
    answer([this] { doActionPostive(); });
}

void NotEnoughCoins::OkClciked() {
    // Closing the page also lands here, so it counts as a "No" and has the same consequences.
    if (answer([this] { doActionNegative(); })) UIHandler::Instance().enablAttackMenuShineEffect(true);
}

void NotEnoughCoins::doActionPostive() const {
    if (page != PAGE::UserPresentPopup) return;
    // Storing an unreadable id would cost the player the profile that this device has.
    const int64_t olderProfile = parseNumber(KelpoApiConstants::deleteUserID).value_or(0);
    // Covers a negative or zero id as well as an unreadable one, and returns before anything has
    // been changed.
    if (olderProfile <= 0) return Log::warning("The back end named no profile to restore");
    // Whatever this scene saved from now on would go into the other profile.
    GameEngine::Instance().leaveVillage();
    UIHandler::Instance().HidePage(PAGE::ResultScreen);
    // The id is replaced before INIT_API is queued, so that the request is made with the record
    // already naming the older profile.
    PlayerProfile::getInstace().setUserId(olderProfile);
    RewardTimeChecker::restartTimerEnergy();
    RewardTimeChecker::restartTimerDailyBonus();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::INIT_API);
}

void NotEnoughCoins::doActionNegative() const {
    // Declining to restore asks the back end for a deletion; dismissing a coin message sends
    // nothing.
    if (page == PAGE::UserPresentPopup) HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::DELETELE_PROFILE);
}

}  // namespace zephrun
