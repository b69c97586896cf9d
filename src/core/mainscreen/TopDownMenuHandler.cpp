/*
 * Runs the drop-down menu from its growing in to the page it leads to. Enabling it refreshes
 * badges and labels and starts the opening routine. A chosen entry and a plain close both end in
 * disableOptionMenu, whose closing routine shrinks the list, hides the menu and only then follows
 * the choice.
 */
#include "core/mainscreen/TopDownMenuHandler.h"

#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/PopupView.h"
#include "screens/gifts/GiftsPopupHandler.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "services/achievements/GooglePlaySericesHandler.h"

namespace zephrun {

namespace {

// Every value without a case of its own goes to ShowPage, so a new menu action that is no page
// needs a case here. Gifts are opened through their handler, which also picks the tab.
void follow(PAGE page) {
    switch (page) {
        case PAGE::None: return;
        case PAGE::EXIT: return PopupView::OpenExitDialogue();
        case PAGE::GOOGLE_ACHIVEMENTS: return GooglePlaySericesHandler::Instance().login(true);
        case PAGE::GiftsPopUp: return GiftsPopupHandler::openTab(GIFTS_TAB::TAB_ENERGIES);
        default: return UIHandler::Instance().ShowPage(page);
    }
}

}  // namespace

// Each enabling registers for closeEvent and onDisable takes that back, so the back key reaches
// the menu only while it is enabled.
void TopDownMenuHandler::onEnable() {
    closeEvent.add(*this, [this] { close(); });
    showBadges();
    showLabels();
    opening_ = startRoutine(opening());
}

void TopDownMenuHandler::showBadges() {
    const int attacks = PlayerProfile::getRevengeLogsCount();
    // Without logs the icon is hidden, yet the text is still written, as 0.
    attackLogsNotfnIcon->setActive(attacks > 0);
    revengeNotificationcountText->setText(std::to_string(attacks));
    giftsNotfnIcon->setActive(PlayerProfile::getGiftsRecievedCount() > 0);
    dailyBonusNotfnIcon->setActive(RewardTimeChecker::dailyBonusAvailable);
}

void TopDownMenuHandler::showLabels() {
    using Texts = StringConstants;
    const std::pair<Text*, std::string_view> labels[] = {{menuText, Texts::Menu},
                                                         {villageShopText, Texts::villageShopText},
                                                         {giftsTextText, Texts::giftsTextText},
                                                         {attackLogsText, Texts::attackLogsText},
                                                         {inviteFriendText, Texts::inviteFriendText},
                                                         {dailyBonusText, Texts::dailyBonusText},
                                                         {mapText, Texts::mapText},
                                                         {achivementsText, Texts::achivementsText},
                                                         {leaderboardsText, Texts::leaderboardsText},
                                                         {settingsText, Texts::settingsText},
                                                         {QuitTExt, Texts::Exit}};
    for (const auto& [label, text] : labels) {
        if (label) label->setText(text);
    }
}

// The back image waits until the list has its full size, so it never appears if the menu is closed
// within that tenth of a second.
Routine TopDownMenuHandler::opening() {
    co_await scaleTo(*list, 1, 0.1s);
    backImage->setActive(true);
}

void TopDownMenuHandler::disableOptionMenu(PAGE page) {
    // The first choice wins: further taps while the list shrinks are ignored.
    if (closing_.running()) return;
    // Must stop before the closing starts, or the opening would go on scaling the same list and
    // then switch the back image on again.
    opening_.stop();
    backImage->setActive(false);
    closing_ = startRoutine(closing(page));
}

Routine TopDownMenuHandler::closing(PAGE page) {
    // The only wait in the routine. The rest runs in one go, so the choice is still followed
    // although HidePage has switched the menu's page off.
    co_await popOut(list);
    SoundManager::Play(SOUND::SOUND_TAP);
    UIHandler::Instance().HidePage(PAGE::TopDownMenu);
    follow(page);
    UIHandler::Instance().setTopDownMenuCount();
}

}  // namespace zephrun
