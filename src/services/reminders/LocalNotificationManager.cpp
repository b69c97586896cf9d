/*
 * Schedules notifications for later days from a fixed table. setLocalNotificationData either
 * cancels them or hands over to CustomStart, which copies the stored switch into the profile,
 * checks the permission and plans every row anew. As the delays count from that moment, each new
 * plan pushes the reminders further back.
 */
#include "services/reminders/LocalNotificationManager.h"

#include "core/records/PlayerProfile.h"
#include "platform/data/Random.h"
#include "screens/settings/StoredSwitch.h"
#include "sdk/Notifications.h"

namespace zephrun {

namespace {

constexpr int TextsPerReminder = 5;

struct Reminder {
    LocalNotificationType type;
    int days;
    // Every row needs all its texts: a missing one would be null and could not be turned into a
    // string.
    const char* texts[TextsPerReminder];
};

constexpr const char* Title = "Zephrun";
constexpr const char* RewardsWait = "Zephrun has got your rewards for you!";
constexpr const char* FewBuildingsLeft = "Only a few buildings left to build! Come complete your village.";
constexpr const char* TryARaid = "Come try your luck in a raid!";

constexpr Reminder Reminders[] = {
    {LocalNotificationType::DAY_1,
     1,
     {FewBuildingsLeft, TryARaid, "Time's up! Your rewards are here.",
      "Hey! Come back, your tornado is ready to demolish.", "Build away before you get looted!"}},
    {LocalNotificationType::DAY_3,
     3,
     {"Grow your village with more attacks!", RewardsWait, "Spin!! to get your daily rewards.",
      "It's time for your daily reward!", "Vandalize those buildings! Your tornado is ready."}},
    {LocalNotificationType::DAY_7,
     7,
     {FewBuildingsLeft, TryARaid, "It's time to claim your rewards.",
      "Come back! you are close to finishing your village.",
      "The more you spin your tornado the more coins you will get!"}},
};

}  // namespace

void LocalNotificationManager::onStart() {
    sdk::Notifications::get().initialise();
}

void LocalNotificationManager::setLocalNotificationData() {
    if (PlayerProfile::getInstace().NotifyMeGeneral()) return CustomStart();
    sdk::Notifications::get().cancelAll();
}

void LocalNotificationManager::CustomStart() {
    const bool wanted = StoredSwitch::isOn(StoredSwitch::GeneralNotices);
    PlayerProfile::getInstace().setNotifyMeGeneral(wanted);
    auto& device = sdk::Notifications::get();
    // Without permission the settings open and the method ends: nothing is cancelled or scheduled.
    if (!device.arePermitted()) return device.openSettings();
    // Comes before the test of the switch, so that switching off also removes what was planned.
    device.cancelAll();
    if (!wanted) return;
    for (const Reminder& reminder : Reminders) {
        // Three days make 3 * 86,400 = 259,200 seconds. The text is drawn now, not when the
        // reminder appears.
        device.schedule(static_cast<int>(reminder.type), std::chrono::seconds(reminder.days * DAY_IN_SECONDS), Title,
                        getMessegeForNotification(reminder.type));
    }
}

std::string LocalNotificationManager::getMessegeForNotification(LocalNotificationType type) {
    // Has to lie from 0 to 4 to index the five texts.
    const int index = Random::integer(0, TextsPerReminder);
    const auto* reminder = std::ranges::find(Reminders, type, &Reminder::type);
    // A type without a row falls back to RewardsWait.
    return reminder == std::end(Reminders) ? RewardsWait : reminder->texts[index];
}

}  // namespace zephrun
