#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

/// The switches that this device keeps, the language, and the links to the maker.
class SettingsPopUpHandler : public Closable<SettingsPopUpHandler> {
public:
    static inline Event<> LocalizationChanged;

    Ref<Text> TitleText, soundText, musicText, attackText, GeneralText, notificationText, vibrationText;
    Ref<Text> LanguageText, SelectedLanguageText, likeUsMsgText, likeText, tutorialText, privacyText;
    Ref<Object> soundOn, soundOff, musicOn, musicOFF, vibrationOn, vibrationOff;
    Ref<Object> AttackNotinOn, AttackNotinOFF, GeneralNotinOn, GeneralNotinOFF;
    /// The object of the language selector.
    Ref<Object> selector;

    static void changedLocalisationStatic() { LocalizationChanged.raise(); }
    static bool isVibrationOn();

    void soundOnOffClicked();
    void musicOnOFFClicked();
    void vibrationClicked();
    void AttackNotinOnOFFClicked();
    void GeneralNotinOnOFFClicked();
    void LanguageClicked();
    void LikeUsClicked();
    void PolicyClicked();
    void TurorialClicked() { close(); }

protected:
    void onShow() override;
    void onHide() override;

private:
    void setText();
    /// Each shows its switch as it is stored.
    void toggleSound();
    void toggleMusic();
    void togglevibration();
    void toggleAttackNotification();
    void toggleGeneralNotification();
};

}  // namespace zephrun
