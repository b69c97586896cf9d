/*
 * Shows the daily wheel and keeps its controls in step with the bonus and the spin. onStep()
 * refreshes the countdown, the grey button and the close button from RewardTimeChecker and the
 * SpinWheel component, so spin() need not update them. While the wheel turns, close() does
 * nothing.
 */
#include "screens/wheel/LuckyWheelUI.h"

#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Text.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "screens/wheel/SpinWheel.h"

namespace zephrun {

void LuckyWheelUI::onShow() {
    titleText->setText(StringConstants::dailyBonusText);
    spinText->setText(StringConstants::Spin);
    startRoutine(popInParts());
}

Routine LuckyWheelUI::popInParts() {
    const std::array parts{spinTitle, spinWheel, spinBUtton};
    for (const Ref<Object>& part : parts) {
        startRoutine(popInMessage(part));
        co_await 0.2s;
    }
}

void LuckyWheelUI::onStep() {
    const bool available = RewardTimeChecker::dailyBonusAvailable;
    timerText->setText(available ? "" : StringConstants::Next_Spin_in + RewardTimeChecker::getDailyBonusTimeString());
    spinButton->grey = !available;
    closeButtonImage->setActive(!spinWEheel->IsSpinning());
}

void LuckyWheelUI::spin() {
    SoundManager::Play(SOUND::SOUND_TAP);
    if (RewardTimeChecker::dailyBonusAvailable) spinWEheel->spin();
}

void LuckyWheelUI::close() {
    if (spinWEheel->IsSpinning()) return;
    PopupPage::close();
    UIHandler::Instance().setTopDownMenuCount();
}

void LuckyWheelUI::onHide() {
    // Tweens are stopped first, or a pop-in cut short by hiding could go on changing the scale
    // that is set next.
    killTweens(*spinWheel);
    spinWheel->setScale(1);
    shrinkAtOnce(*spinTitle);
    shrinkAtOnce(*spinBUtton);
}

}  // namespace zephrun
