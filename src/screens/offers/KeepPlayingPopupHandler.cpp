/*
 * Presents the offer for a shortage of coins or energy and leads on to another page when it is
 * declined. The static type, set by openKeepPlaying, steers the whole popup: its title, video
 * button, shop rows, waiting line and follow-up page.
 */
#include "screens/offers/KeepPlayingPopupHandler.h"

#include <fmt/core.h>
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/gifts/GiftsPopupHandler.h"
#include "screens/shop/ShopItemUI.h"
#include "services/ads/AdsManager.h"
#include "services/social/FacebookManager.h"
#include "services/store/Purchaser.h"

namespace zephrun {

using Texts = StringConstants;

void KeepPlayingPopupHandler::openKeepPlaying(KeepPlayingType shortage) {
    // Stored before the page is shown, because onShow reads it.
    type = shortage;
    UIHandler::Instance().ShowPage(PAGE::KeepPlayingPoup);
}

void KeepPlayingPopupHandler::onShow() {
    const bool coins = type == KeepPlayingType::COINS;
    titleText->gradient = coins ? coinsTitleGredient : energiesTitleGredient;
    titleText->setText(Texts::star + (coins ? Texts::Out_of_Coins : Texts::Keep_playing) + Texts::star);
    // Coins have no waiting line. For energy, onStep switches it on once it has a text.
    if (coins) waitText->setEnabled(false);
    watchForText->setText(Texts::Watch_For);

    coinVideoButton->object().setActive(coins);
    enerfyVideoButton->object().setActive(!coins);
    Button& video = coins ? *coinVideoButton : *enerfyVideoButton;
    video.interactable = AdsManager::Instance().canUserPlayVideo(coins ? ADS_REWARD::COINS : ADS_REWARD::Energy);
    video.object().get<Group>()->grey = !video.interactable;

    startRoutine(coins ? ShopItemUI::reveal(coinItems, coinshineControllers)
                       : ShopItemUI::reveal(energyItems, energyshineControllers));
}

void KeepPlayingPopupHandler::onStep() {
    // During a pause the line keeps its last text.
    if (type != KeepPlayingType::ENERGY || UIHandler::isInPause) return;
    waitText->setText(fmt::format("{} {} {} {} {} {}", Texts::Or, Texts::wait, Util::getEnergiesTime(), Texts::for_,
                                  PlayerProfile::ENERGY_PER_MAX_Time, Texts::Energy_Localised));
    waitText->setEnabled(true);
}

void KeepPlayingPopupHandler::onHide() {
    // Both lists are hidden, whichever was revealed, so a later opening for the other shortage
    // starts without leftover rows.
    hideRows(coinItems);
    hideRows(energyItems);
}

void KeepPlayingPopupHandler::close() {
    PopupPage::close();
    const bool coins = type == KeepPlayingType::COINS;
    // Logged-in players get the gifts tab that matches the shortage. Without a login, an energy
    // shortage leads to the invite page and a coin shortage to nothing further.
    if (FacebookManager::isLoggedIn()) {
        GiftsPopupHandler::openTab(coins ? GIFTS_TAB::TAB_COINS : GIFTS_TAB::TAB_ENERGIES);
    } else if (!coins) {
        UIHandler::Instance().ShowPage(PAGE::InvitePopUP);
    }
}

void KeepPlayingPopupHandler::watchVideoClicked() {
    // The base class's close is called on purpose: this class's own close would open the gifts or
    // invite page over the video.
    PopupPage::close();
    Purchaser::Instance().purchase(type == KeepPlayingType::COINS ? ShopItemType::COIN_VIDEO
                                                                  : ShopItemType::ENERGY_VIDEO);
}

}  // namespace zephrun
