/*
 * Shows the notice that an update is required and lets the player go to the store or leave. Only
 * the first line of the message is coloured.
 */
#include "core/startup/ForceUpdateUI.h"

#include "core/sound/SoundManager.h"
#include "core/startup/StopScreen.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "sdk/Settings.h"

namespace zephrun {

void ForceUpdateUI::enableBlockui() {
    TitleText->setText(StringConstants::Update);
    MessegeText->setText(Util::makeColorText(StringConstants::ForceUpdateMessege, messege1Color) + "\n" +
                         StringConstants::ForceUpdateMessege1 + "\n" + StringConstants::ForceUpdateMessege2);
    updateText->setText(StringConstants::Update);
    quitText->setText(StringConstants::Cancel);
    StopScreen::show(*this, *childMenu);
}

void ForceUpdateUI::BuyClicked() {
    Device::openUrl(Settings::current().storeUrl);
    // Shares the way out with the other button, tap sound included. The store page has to be
    // opened before this, as the game then quits.
    Cancel();
}

void ForceUpdateUI::Cancel() {
    SoundManager::Play(SOUND::SOUND_TAP);
    StopScreen::closeAndQuit(*this, *childMenu);
}

}  // namespace zephrun
