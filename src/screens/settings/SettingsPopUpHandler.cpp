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
}

}  // namespace

bool SettingsPopUpHandler::isVibrationOn() {
    return isOn(VibrationKey);
}

void SettingsPopUpHandler::onShow() {
    LocalizationChanged.add(*this, [this] { setText(); });
    setText();
    showSwitches();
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

void SettingsPopUpHandler::showSwitches() {
    const auto show = [](const char* key, Object& on, Object& off) {
        on.setActive(isOn(key));
        off.setActive(!isOn(key));
    };
    show(SoundKey, *soundOn, *soundOff);
    show(MusicKey, *musicOn, *musicOFF);
    show(VibrationKey, *vibrationOn, *vibrationOff);
    show(AttackNoticesKey, *AttackNotinOn, *AttackNotinOFF);
    show(GeneralNoticesKey, *GeneralNotinOn, *GeneralNotinOFF);
    PlayerProfile::getInstace().setNotifyMe(isOn(AttackNoticesKey));
}

void SettingsPopUpHandler::toggle(const char* key) {
    flip(key);
    // Before the tap, which must sound, or not, under the new setting.
    SoundManager::Instance().ResotreSoundSettings();
    showSwitches();
    SoundManager::Play(SOUND::SOUND_TAP);
}

void SettingsPopUpHandler::soundOnOffClicked() {
    toggle(SoundKey);
}

void SettingsPopUpHandler::musicOnOFFClicked() {
    toggle(MusicKey);
}

void SettingsPopUpHandler::vibrationClicked() {
    toggle(VibrationKey);
}

void SettingsPopUpHandler::AttackNotinOnOFFClicked() {
    toggle(AttackNoticesKey);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_NotifyMe);
}

void SettingsPopUpHandler::GeneralNotinOnOFFClicked() {
    toggle(GeneralNoticesKey);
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
