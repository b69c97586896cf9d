/*
 * Fills one popup with either the maintenance or the blocked texts and shows it; its only button
 * plays a tap and leads to the end of the game. The texts are copied when the popup opens.
 */
#include "core/startup/BlockedUiHandler.h"

#include "core/sound/SoundManager.h"
#include "core/startup/StopScreen.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"

namespace zephrun {

void BlockedUiHandler::enableBlockui(bool isMaintenance) {
    isMainianceUI = isMaintenance;
    if (isMainianceUI) {
        TitleText->setText(StringConstants::Maintainance);
        MessegeText->setText(StringConstants::MaintainceMessege + "\n" + StringConstants::MaintainceMessege_1);
    } else {
        TitleText->setText(StringConstants::Blocked);
        // The message may carry the advice already.
        const std::string &message = StringConstants::BlockedMessege, &advice = StringConstants::BlockedMessege_1;
        // The English default already ends with the advice, so it is shown once; a text without it
        // gets it on a new line.
        MessegeText->setText(message.ends_with(advice) ? message : message + "\n" + advice);
    }
    OkText->setText(StringConstants::OK);
    StopScreen::show(*this, *childMenu);
}

void BlockedUiHandler::BuyClicked() {
    SoundManager::Play(SOUND::SOUND_TAP);
    StopScreen::closeAndQuit(*this, *childMenu);
}

}  // namespace zephrun
