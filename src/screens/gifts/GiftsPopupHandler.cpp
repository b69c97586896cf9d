/*
 * Runs the gifts popup with its two tabs: it decides whose content is active and passes refreshing
 * and sending on to that content. The choice lives in the class-wide selectedTab, so openTab can
 * set it before the page is shown. onShow, changeTab and setFriendsDone all end in toggleTab,
 * which applies the choice to contents, badges and animator. The callback for a new list of
 * friends is held from onShow to onHide.
 */
#include "screens/gifts/GiftsPopupHandler.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"
#include "screens/common/PoppingRow.h"
#include "screens/gifts/GiftTab.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

void GiftsPopupHandler::openTab(GIFTS_TAB tab) {
    selectedTab = tab;
    UIHandler::Instance().ShowPage(PAGE::GiftsPopUp);
}

void GiftsPopupHandler::onShow() {
    // Registered before the request below, so that its reply finds the callback in place.
    PlayerProfile::getInstace().addFriendsFetchCallbackDelegate(*this, [this] { setFriendsDone(); });
    if (PlayerProfile::friends.empty() && FacebookManager::isLoggedIn()) {
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::GET_FRIENDS_BACKGROUND);
    }
    // Counts whose window has passed restart here, before toggleTab switches a tab's content on.
    PlayerProfile::giftsSentData.reset();
    TitleText->setText(StringConstants::giftsTextText);
    setTexts({EnergiesTabText, EnergiesTabText1}, StringConstants::Energies_Localised);
    setTexts({CoinsTabText, CoinsTabText1}, StringConstants::Coins_Localised);
    toggleTab();
}

void GiftsPopupHandler::onHide() {
    PlayerProfile::getInstace().removeFriendsFetchCallbackDelegate(*this);
    hideContents();
}

void GiftsPopupHandler::changeTab(int tabID) {
    SoundManager::Play(SOUND::SOUND_TAP);
    selectedTab = static_cast<GIFTS_TAB>(tabID);
    toggleTab();
}

void GiftsPopupHandler::toggleTab() {
    const auto show = [this](GiftTab& content, Object& badge) {
        const bool selected = &content == &selectedContent();
        content.object().setActive(selected);
        // With energies selected, the coins badge shows if that kind is unvisited and has, say, 2
        // ids waiting; the energies badge stays off whatever waits there.
        badge.setActive(!selected && !content.kind.visited() && content.kind.waitingIds().size() > 0);
    };
    show(*coinsContent, *coinsGiftsNotificationICon);
    show(*energiesContent, *energyGiftsNotificationICon);
    tabAnimator->setInteger(AnimatorConstants::State, static_cast<int>(selectedTab));
}

GiftTab& GiftsPopupHandler::selectedContent() const {
    return selectedTab == GIFTS_TAB::TAB_ENERGIES ? *energiesContent : *coinsContent;
}

void GiftsPopupHandler::hideContents() {
    hideRows<GiftTab>({energiesContent, coinsContent});
}

void GiftsPopupHandler::updateUI() {
    selectedContent().updateUI();
}

void GiftsPopupHandler::sendAll() {
    // The rows are brought up to date before the tab sends.
    updateUI();
    selectedContent().sendAll();
}

void GiftsPopupHandler::setFriendsDone() {
    // Hiding both contents first lets toggleTab switch the selected one on anew, instead of
    // finding it already active.
    hideContents();
    toggleTab();
}

}  // namespace zephrun
