#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

/// The values are also the notifications' ids.
enum class LocalNotificationType { DAY_1, DAY_3, DAY_7 };

/// Reminds a player who stays away for one, three and seven days.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    static constexpr int DAY_IN_SECONDS = 86'400;

    /// Plans the reminders anew, or cancels them, by the player's switch.
    static void setLocalNotificationData();
    static void CustomStart();
    static std::string getMessegeForNotification(LocalNotificationType type);

protected:
    void onStart() override;
};

}  // namespace zephrun
