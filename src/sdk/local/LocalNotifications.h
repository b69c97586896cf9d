#pragma once

#include <map>

#include "platform/scene/Routine.h"
#include "sdk/Notifications.h"

namespace zephrun::sdk {

/// Keeps the schedule in the data folder, and shows a toast for what falls due while the game runs.
class LocalNotifications : public Notifications {
public:
    void initialise() override;
    bool arePermitted() const override;
    void openSettings() override;
    void schedule(int id, std::chrono::seconds delay, const std::string& title, const std::string& text) override;
    void cancelAll() override;

private:
    struct Reminder {
        int64_t dueMillis;
        std::string title, text;
    };

    platform::Routine watch();
    void showDue();
    void save() const;

    std::map<int, Reminder> waiting_;
};

}  // namespace zephrun::sdk
