#pragma once

#include <deque>
#include "core/base/Singleton.h"
#include "screens/news/NOTIFICATIN_DATA.h"

namespace zephrun {

class IngameNotificationUI;

/// Queues the reports of attacks and shows them one at a time while the village is on screen.
class InGameNotifcationmanager : public Singleton<InGameNotifcationmanager> {
public:
    /// A banner is up; the main screen's buttons ignore taps meanwhile.
    static inline bool isShowingNotification = false;

    Ref<IngameNotificationUI> notification, oppNotification;

    /// Oldest first; the head is the report on screen.
    const std::deque<NOTIFICATIN_DATA>& Notifications() const { return notifications; }
    void addNotification(NOTIFICATIN_DATA report);
    void showNotification();
    /// The head's banner has closed.
    void removeNotification();

protected:
    void onCreate() override { isShowingNotification = false; }

private:
    void showHeadOn(IngameNotificationUI& banner);

    std::deque<NOTIFICATIN_DATA> notifications;
};

}  // namespace zephrun
