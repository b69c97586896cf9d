/*
 * Shows the stored switches of the settings page and changes them on a tap. The click handlers
 * call flip() to change the stored value and then the matching toggle method, which changes no
 * stored switch and just redraws it. The notification handlers also copy their value to the
 * profile and queue a request. While the page is open it listens for language changes and rewrites
 * its labels.
 */
#include "screens/settings/SettingsPopUpHandler.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "screens/settings/StoredSwitch.h"
#include "services/device/LanguageSelected.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

namespace {

using StoredSwitch::isOn;

// A key that was never stored reads as on, so the first tap writes 0 and the next one 1. The sound
// settings are restored after a flip of whichever switch, so one path serves them all.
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
    return isOn(StoredSwitch::Vibration);
}

void SettingsPopUpHandler::onShow() {
    // Lets the labels follow a language picked while this page is still open. onHide() removes the
    // listener, so each showing adds it afresh.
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

    // The language's number is the index, so this order must follow the profile's language enum.
    // Numbers 0 to 4 pick a name; 5 or more, or a negative one, which the cast turns into a huge
    // value, fails the check below and leaves the label as it was.
    const std::array languageNames{&Texts::English, &Texts::Spanish, &Texts::French, &Texts::Germany, &Texts::Bhasha};
    const auto language = static_cast<size_t>(PlayerProfile::getInstace().LanguageSelected());
    if (language < languageNames.size()) SelectedLanguageText->setText(*languageNames[language]);
}

void SettingsPopUpHandler::toggleSound() {
    showSwitch(StoredSwitch::Sound, *soundOn, *soundOff);
}

void SettingsPopUpHandler::toggleMusic() {
    showSwitch(StoredSwitch::Music, *musicOn, *musicOFF);
}

void SettingsPopUpHandler::togglevibration() {
    showSwitch(StoredSwitch::Vibration, *vibrationOn, *vibrationOff);
}

void SettingsPopUpHandler::toggleAttackNotification() {
    showSwitch(StoredSwitch::AttackNotices, *AttackNotinOn, *AttackNotinOFF);
    // Runs on showing the page as well as after a tap, so the switch stored on this device
    // overrides the value in the profile.
    PlayerProfile::getInstace().setNotifyMe(isOn(StoredSwitch::AttackNotices));
}

void SettingsPopUpHandler::toggleGeneralNotification() {
    showSwitch(StoredSwitch::GeneralNotices, *GeneralNotinOn, *GeneralNotinOFF);
}

void SettingsPopUpHandler::soundOnOffClicked() {
    flip(StoredSwitch::Sound);
    toggleSound();
}

void SettingsPopUpHandler::musicOnOFFClicked() {
    flip(StoredSwitch::Music);
    toggleMusic();
}

void SettingsPopUpHandler::vibrationClicked() {
    flip(StoredSwitch::Vibration);
    togglevibration();
}

void SettingsPopUpHandler::AttackNotinOnOFFClicked() {
    flip(StoredSwitch::AttackNotices);
    // Must come before the request, because this call is what carries the new value into the
    // profile.
    toggleAttackNotification();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_NotifyMe);
}

void SettingsPopUpHandler::GeneralNotinOnOFFClicked() {
    flip(StoredSwitch::GeneralNotices);
    toggleGeneralNotification();
    // The reminders look at the stored switch only while the profile's is on.
    PlayerProfile::getInstace().setNotifyMeGeneral(isOn(StoredSwitch::GeneralNotices));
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
