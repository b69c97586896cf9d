/*
 * Offers the first sign-in choice and passes control on. Each time the object is enabled, the
 * texts are filled in afresh and the popup is animated in; either choice hides the menu first.
 * Signing in goes to FacebookManager, and playing as a guest goes to FCMHandler if there is a
 * network, or else to the connection error popup.
 */
#include "core/startup/FristLoginMenu.h"

#include "backend/errors/ConnectionErrorPopup.h"
#include "core/base/Popups.h"
#include "core/startup/LoadingGame.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "services/push/FCMHandler.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

void FristLoginMenu::onEnable() {
    TitleText->setText(StringConstants::Connect);
    extramesseg->setText(StringConstants::Guests_Cant_play + " " + StringConstants::with_firends);
    MessegeText->setText(StringConstants::Connect_with_facebook_messege);
    guestText->setText(StringConstants::Guest);
    ConnectText->setText(StringConstants::Connect);
    condiationText->setText(StringConstants::conditionalMessege);
    policyText->setText(StringConstants::privacyText + " " +
                        Util::makeHyperLink(StringConstants::privacyPolicy, StringConstants::policyUrl));
    popUP->setActive(true);
    // Starts at no size, so the popup is not seen in full before its animation.
    popUP->setScale(0);
    startRoutine(popInMessage(popUP));
}

void FristLoginMenu::facebookLoginClicked() {
    // First, as a sign-in that fails at once brings the menu back.
    hide();
    FacebookManager::Instance().CallFBLogin();
}

void FristLoginMenu::GuestClicked() {
    hide();
    if (Util::isNetoworkEnabled()) return FCMHandler::Instance().CustomStart();
    // Set before the popup opens, to mark that the error came from a guest's start.
    ConnectionErrorPopup::hasDoneduringGuestLogin = true;
    ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::NETWOEK_ERROR);
}

void FristLoginMenu::openPricayUrl() {
    Device::openUrl(StringConstants::policyUrl);
}

void FristLoginMenu::tryReloginGuest() {
    // With false this leads back to firstCheck, which shows the menu again as long as no user id
    // is stored.
    LoadingGame::Instance().facebookLoginFailed(false);
}

void FristLoginMenu::hide() {
    popUP->setActive(false);
    // Switching the object off as well lets the next activation run onEnable again.
    object().setActive(false);
}

}  // namespace zephrun
