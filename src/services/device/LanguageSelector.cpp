/*
 * Shows which language is chosen and changes it: a choice is stored in the profile, the texts are
 * reloaded, and the rows are then repainted from the profile, which alone holds the choice.
 */
#include "services/device/LanguageSelector.h"

#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/settings/SettingsPopUpHandler.h"
#include "services/device/Localise.h"

namespace zephrun {

void LanguageSelector::updateUi() {
    titleText->setText(StringConstants::Language);
    for (const LANGUAGE_OPTIONS& option : options) {
        const bool chosen = option.langaugeType == PlayerProfile::getInstace().LanguageSelected();
        option.optionBg->sprite = chosen ? selectedBg : unSelelectedBg;
        option.langauge->color = chosen ? selectedFontColor : unSelectedselectedFontColor;
        option.langauge->outlineColor = chosen ? SelectedOutlineColor : UnSelectedSelectedOutlineColor;
    }
}

void LanguageSelector::changeLanguage(int language) {
    SoundManager::Play(SOUND::SOUND_TAP);
    // The profile must change first, because both selectLanguage and updateUi read it. updateUi in
    // turn follows selectLanguage, so that it sets the title from the reloaded texts.
    PlayerProfile::getInstace().setLanguageSelected(static_cast<LanguageSelected>(language));
    Localise::selectLanguage();
    updateUi();
    SettingsPopUpHandler::changedLocalisationStatic();
}

void LanguageSelector::close() {
    SoundManager::Play(SOUND::SOUND_TAP);
    object().setActive(false);
}

}  // namespace zephrun
