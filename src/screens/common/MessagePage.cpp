/*
 * Pops the menu in when the page is enabled, and on the first answer stops that animation, shrinks
 * the menu, hides the page and runs the caller's follow-up.
 */
#include "screens/common/MessagePage.h"

#include "core/base/Popups.h"
#include "core/sound/SoundManager.h"

namespace zephrun {

void MessagePage::onEnable() {
    PopupPage::onEnable();
    answered_ = false;
    opening_ = startRoutine(popInMessage(childMenu));
}

bool MessagePage::answer(std::function<void()> after) {
    // The exchange tests and sets the flag in one step, so a second tap during the shrinking does
    // nothing.
    if (std::exchange(answered_, true)) return false;
    SoundManager::Play(SOUND::SOUND_TAP);
    // The opening may still be running, and would otherwise scale the menu against the shrinking.
    opening_.stop();
    startRoutine(shrinkAndHide(std::move(after)));
    return true;
}

Routine MessagePage::shrinkAndHide(std::function<void()> after) {
    co_await popOut(childMenu);
    hide();
    if (after) after();
}

}  // namespace zephrun
