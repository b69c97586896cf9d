#include "screens/settings/SettingsPopUpHandler.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "services/device/LanguageSelected.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

namespace {

constexpr const char* SoundKey = "soundOn";
constexpr const char* MusicKey = "musicOn";
constexpr const char* VibrationKey = "vibration";
constexpr const char* AttackNoticesKey = "AttackNotifn";
constexpr const char* GeneralNoticesKey = "GeneralNotifn";

bool isOn(const char* key) {
    return Preferences::getInt(key, 1) == 1;
}

void flip(const char* key) {
    Preferences::setInt(key, isOn(key) ? 0 : 1);
    Preferences::save();
    // Before the tap, which must sound, or not, under the new setting.
    SoundManager::Instance().ResotreSoundSettings();
    SoundManager::Play(SOUND::SOUND_TAP);
}

void showSwitch(const char* key, Object& on, Object& off) {
    on.setActive(isOn(key));
    off.setActive(!isOn(key));
}

}  // namespace

bool SettingsPopUpHandler::isVibrationOn() {
    return isOn(VibrationKey);
}

void SettingsPopUpHandler::onShow() {
    LocalizationChanged.add(*this, [this] { setText(); });
    setText();
    toggleSound();
    toggleMusic();
    togglevibration();
    toggleAttackNotification();
    toggleGeneralNotification();
}

void SettingsPopUpHandler::onHide() {
    LocalizationChanged.remove(*this);
    if (selector) selector->setActive(false);
}

void SettingsPopUpHandler::setText() {
    using Texts = StringConstants;
    TitleText->setText(Texts::settingsText);
    soundText->setText(Texts::Sound);
    musicText->setText(Texts::Music);
    attackText->setText(Texts::Raid);
    GeneralText->setText(Texts::General);
    notificationText->setText(Texts::Notification);
    LanguageText->setText(Texts::Language);
    vibrationText->setText(Texts::Vibration);
    likeUsMsgText->setText(Texts::Like_msg);
    likeText->setText(Texts::Like);
    tutorialText->setText(Texts::Tutorial);
    privacyText->setText(Texts::privacyPolicy);

    const std::array languageNames{&Texts::English, &Texts::Spanish, &Texts::French, &Texts::Germany, &Texts::Bhasha};
    const auto language = static_cast<size_t>(PlayerProfile::getInstace().LanguageSelected());
    if (language < languageNames.size()) SelectedLanguageText->setText(*languageNames[language]);
}

void SettingsPopUpHandler::toggleSound() {
    showSwitch(SoundKey, *soundOn, *soundOff);
}

void SettingsPopUpHandler::toggleMusic() {
    showSwitch(MusicKey, *musicOn, *musicOFF);
}

void SettingsPopUpHandler::togglevibration() {
    showSwitch(VibrationKey, *vibrationOn, *vibrationOff);
}

void SettingsPopUpHandler::toggleAttackNotification() {
    showSwitch(AttackNoticesKey, *AttackNotinOn, *AttackNotinOFF);
    PlayerProfile::getInstace().setNotifyMe(isOn(AttackNoticesKey));
}

void SettingsPopUpHandler::toggleGeneralNotification() {
    showSwitch(GeneralNoticesKey, *GeneralNotinOn, *GeneralNotinOFF);
}

void SettingsPopUpHandler::soundOnOffClicked() {
    flip(SoundKey);
    toggleSound();
}

void SettingsPopUpHandler::musicOnOFFClicked() {
    flip(MusicKey);
    toggleMusic();
}

void SettingsPopUpHandler::vibrationClicked() {
    flip(VibrationKey);
    togglevibration();
}

void SettingsPopUpHandler::AttackNotinOnOFFClicked() {
    flip(AttackNoticesKey);
    toggleAttackNotification();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_NotifyMe);
}

void SettingsPopUpHandler::GeneralNotinOnOFFClicked() {
    flip(GeneralNoticesKey);
    toggleGeneralNotification();
    // The reminders look at the stored switch only while the profile's is on.
    PlayerProfile::getInstace().setNotifyMeGeneral(isOn(GeneralNoticesKey));
    LocalNotificationManager::setLocalNotificationData();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_NotifyMe);
}

void SettingsPopUpHandler::LanguageClicked() {
    selector->setActive(true);
}

void SettingsPopUpHandler::LikeUsClicked() {
    FacebookManager::Instance().callFbLike();
    close();
}

void SettingsPopUpHandler::PolicyClicked() {
    Device::openUrl(StringConstants::policyUrl);
    close();
}

}  // namespace zephrun
