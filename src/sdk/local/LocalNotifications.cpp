/*
 * Holds the waiting reminders in a map by id and copies it to a JSON file after each change, so
 * that they survive a restart. initialise() reads the file and starts a background loop, which
 * shows and removes what is due once a second. Call it once, since each call starts another loop.
 */
#include "sdk/local/LocalNotifications.h"

#include "platform/data/Clock.h"
#include "sdk/local/Background.h"
#include "sdk/local/Outage.h"
#include "sdk/local/Toast.h"
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

using namespace platform;

namespace {

std::string scheduleFile() {
    return DataFolder::path("reminders.json");
}

}  // namespace

void LocalNotifications::initialise() {
    // A missing or unparsable file is treated as an empty schedule.
    const Json stored = Json::parse(readFile(scheduleFile()).value_or("[]")).value_or(Json());
    for (const Json& entry : stored.items()) {
        const Reminder reminder{entry["due"].asInt64(), entry["title"].asString(), entry["text"].asString()};
        // One that fell due while the game was closed has missed its moment.
        if (reminder.dueMillis > Clock::nowMillis()) waiting_[entry["id"].asInt()] = reminder;
    }
    runInBackground(watch());
}

bool LocalNotifications::arePermitted() const {
    return !hasOutage("notifications");
}

void LocalNotifications::openSettings() {
    showToast("icon/bell", translated("Reminders are off"),
              translated("Take \"notifications\" out of outages.json in the data folder."));
}

void LocalNotifications::schedule(int id, std::chrono::seconds delay, const std::string& title,
                                  const std::string& text) {
    // The due time is stored as a point in time, not as a delay, so it still holds after a
    // restart. A delay of 60 s at 1,000,000 ms falls due at 1,060,000.
    waiting_[id] = {Clock::nowMillis() + std::chrono::milliseconds(delay).count(), title, text};
    save();
}

void LocalNotifications::cancelAll() {
    waiting_.clear();
    save();
}

Routine LocalNotifications::watch() {
    while (true) {
        co_await realTime(1s);
        showDue();
    }
}

void LocalNotifications::showDue() {
    // The time is taken once for both passes below. With a fresh reading in the second, a reminder
    // that fell due in between would be erased without being shown.
    const auto isDue = [now = Clock::nowMillis()](const auto& entry) { return entry.second.dueMillis <= now; };
    for (const auto& entry : waiting_) {
        if (isDue(entry)) showToast("icon/bell", entry.second.title, entry.second.text);
    }
    // Saves only when something was removed, or the file would be rewritten every second.
    if (std::erase_if(waiting_, isDue) > 0) save();
}

void LocalNotifications::save() const {
    Json list = Json::array();
    for (const auto& [id, reminder] : waiting_) {
        list.push(Json::object(
            {{"id", id}, {"due", reminder.dueMillis}, {"title", reminder.title}, {"text", reminder.text}}));
    }
    writeFile(scheduleFile(), list.dump());
}

}  // namespace zephrun::sdk
