/*
 * Offers a video for energy, coins or extra attack time, and either plays it or ends the offer.
 * openWatchVideoPopup stores the kind in the static type, which the texts, the icons and both
 * buttons then read. For the time offer, each way out that plays no video has to call
 * TimerHandler::callResult.
 */
#include "screens/offers/WatchVideoPopUP.h"

#include <fmt/core.h>
#include "attack/hud/TimerHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/PopupView.h"
#include "services/ads/AdsManager.h"

namespace zephrun {

namespace {

using Texts = StringConstants;

std::string offerLine(WATCH_VIDEO_TYPE type) {
    if (type == WATCH_VIDEO_TYPE::TIME)
        return fmt::format("{}s {} {}", PlayerProfile::extraTimeForVideo, Texts::Extra, Texts::time);
    if (type == WATCH_VIDEO_TYPE::COIN)
        return fmt::format("{} {} {}", PlayerProfile::CoinsForVideo, Texts::Coins_Localised, Texts::free);
    // Reached for ENERGY, the one kind left.
    return fmt::format("{} {} {}", PlayerProfile::EnergyForVideo, Texts::Energy_Localised, Texts::free);
}

}  // namespace

void WatchVideoPopUP::openWatchVideoPopup(WATCH_VIDEO_TYPE offer) {
    // Has to precede ShowPage, since onShow picks icons and texts by it.
    type = offer;
    UIHandler::Instance().ShowPage(PAGE::WatchVideoPopUP);
}

void WatchVideoPopUP::onShow() {
    coinObject->setActive(type == WATCH_VIDEO_TYPE::COIN);
    timeObject->setActive(type == WATCH_VIDEO_TYPE::TIME);
    EnergyObject->setActive(type == WATCH_VIDEO_TYPE::ENERGY);
    TitleText->setText(type == WATCH_VIDEO_TYPE::TIME ? Texts::Time_up : Texts::Watch_Video);
    MessegeText->setText(Texts::Watch_Video_msg + "\n" + Util::makeColorText(offerLine(type), "#ffffff"));
    watchTxt->setText(Texts::Watch);
    noText->setText(Texts::No);
}

void WatchVideoPopUP::watchClicked() {
    // Indexed by the value of WATCH_VIDEO_TYPE, so both must keep the same order: TIME is 2 and
    // picks ADS_REWARD::Time. A new kind needs an entry here.
    constexpr ADS_REWARD KindOfOffer[] = {ADS_REWARD::Energy, ADS_REWARD::COINS, ADS_REWARD::Time};
    if (!answer()) return;
    const ADS_REWARD kind = KindOfOffer[static_cast<size_t>(type)];
    AdsManager& ads = AdsManager::Instance();
    if (ads.isVideoAdLoaded(kind)) return ads.ShowRewardBasedVideo(kind);
    PopupView::OpenAdsNotAailableInfo();
    // The attack waits for a video's outcome, and none will come.
    if (type == WATCH_VIDEO_TYPE::TIME) TimerHandler::Instance().callResult();
}

void WatchVideoPopUP::NoClicked() {
    // Closing the popup comes through here too. Energy and coin offers have no attack waiting on
    // them.
    if (answer() && type == WATCH_VIDEO_TYPE::TIME) TimerHandler::Instance().callResult();
}

}  // namespace zephrun
