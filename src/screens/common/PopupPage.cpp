/*
 * Ties the panel's animation to the page being enabled: the page is filled first, then its panel
 * pops in.
 */
#include "screens/common/PopupPage.h"

#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "platform/ui/Text.h"

namespace zephrun {

void PopupPage::close() {
    SoundManager::Play(SOUND::SOUND_TAP);
    hide();
}

void PopupPage::hide() const {
    UIHandler::Instance().HidePage(page);
}

void PopupPage::setTexts(std::initializer_list<Ref<Text>> labels, const std::string& text) {
    for (const Ref<Text>& label : labels) label->setText(text);
}

void PopupPage::onEnable() {
    onShow();
    if (child) startRoutine(popIn(child));
}

void PopupPage::onDisable() {
    onHide();
    // Shrunk at once, with no animation, so the next showing starts from a small panel.
    if (child) shrinkAtOnce(*child);
}

}  // namespace zephrun
