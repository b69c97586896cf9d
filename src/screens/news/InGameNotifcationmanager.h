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
    /// For a report that comes before the village's scene is up: that scene's manager starts with it.
    static void keepForVillage(NOTIFICATIN_DATA report) { awaitingVillage.push_back(std::move(report)); }
    void showNotification();
    /// The head's banner has closed.
    void removeNotification();
    /// The game is closing: every waiting report counts at once, as its banner would have made it count.
    void applyAllNow();

protected:
    void onCreate() override;

private:
    void showHeadOn(IngameNotificationUI& banner);

    std::deque<NOTIFICATIN_DATA> notifications;
    /// Class-wide, as the manager is made with the village's scene.
    static inline std::deque<NOTIFICATIN_DATA> awaitingVillage;
};

}  // namespace zephrun
