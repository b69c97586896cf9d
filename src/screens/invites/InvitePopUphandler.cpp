/*
 * Fills the invite popup and decides where each way out of it leads. Sharing just closes it, while
 * the Facebook button goes on to the app request, or to the login page for a guest. Closing it
 * without an invitation takes a signed-in player to the energies tab of the gifts. That last step
 * sits in the override of close, which is why the two invite methods call PopupPage::close
 * instead.
 */
#include "screens/invites/InvitePopUphandler.h"

#include <fmt/core.h>
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/ui/Text.h"
#include "screens/gifts/GiftsPopupHandler.h"
#include "services/push/FCMHandler.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

void InvitePopUphandler::onShow() {
    using Texts = StringConstants;
    const std::string reward = std::to_string(PlayerProfile::InviteReward);
    TitleText->setText(Texts::Need_more_energy);
    setTexts({inviteTextGeneric, inviteTextFacebook}, Texts::INVITE);
    setTexts({rewardText, rewardTextGeneric, rewardTextFacebook}, "+" + reward);
    const std::string promise = Util::makeSizetext(reward + " " + Texts::free, Invite_FirendsFontSize);
    // Makes three lines: the enlarged lead-in, then the reward with the rest of its phrase, then
    // the ending. Only the number and the word for free are coloured.
    messegetxt->setText(fmt::format(
        "{}\n{} {}\n{}", Util::makeSizetext(Texts::Invite_firends_and_get, Invite_FirendsFontSize),
        Util::makeColorText(promise, rewardMessegeColor), Texts::energies_for_each_firend, Texts::that_joins));
    hintText->setText(Texts::Invite_Hint);
}

void InvitePopUphandler::genericInviteClicked() {
    FCMHandler::share();
    PopupPage::close();
}

void InvitePopUphandler::facebookInviteClicked() {
    // The qualified call skips the override, which would open the gifts for a signed-in player
    // just as the app request starts.
    PopupPage::close();
    if (FacebookManager::isLoggedIn()) return FacebookManager::Instance().appRequest();
    UIHandler::Instance().ShowPage(PAGE::FacebookLoginIngame);
}

void InvitePopUphandler::close() {
    PopupPage::close();
    if (FacebookManager::isLoggedIn()) GiftsPopupHandler::openTab(GIFTS_TAB::TAB_ENERGIES);
}

}  // namespace zephrun
