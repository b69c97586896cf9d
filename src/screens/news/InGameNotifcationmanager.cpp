/*
 * Queues reports and shows their banners in turn while the village is open. The report on screen
 * stays at the head of the queue until removeNotification drops it, and isShowingNotification
 * keeps showNotification from starting another meanwhile. onCreate takes over the reports kept for
 * the village but shows none, so showNotification has to be called for them.
 */
#include "screens/news/InGameNotifcationmanager.h"

#include "core/engine/GameEngine.h"
#include "screens/news/IngameNotificationUI.h"

namespace zephrun {

void InGameNotifcationmanager::onCreate() {
    // The flag is static and outlives a manager, so a new one must clear what the last left
    // behind.
    isShowingNotification = false;
    notifications = std::exchange(awaitingVillage, {});
}

void InGameNotifcationmanager::addNotification(NOTIFICATIN_DATA report) {
    notifications.push_back(std::move(report));
    showNotification();
}

void InGameNotifcationmanager::showNotification() {
    if (notifications.empty() || isShowingNotification || !GameEngine::Instance().isVillageOpen()) return;
    isShowingNotification = true;
    showHeadOn(notifications.front().isAboutOpponent() ? *oppNotification : *notification);
}

void InGameNotifcationmanager::removeNotification() {
    // Needs a non-empty queue, whose head is the report of the banner that closed.
    notifications.pop_front();
    isShowingNotification = !notifications.empty();
    if (isShowingNotification) showHeadOn(*notification);
}

void InGameNotifcationmanager::applyAllNow() {
    // A banner on screen would apply its report a second time as it closes.
    for (const Ref<IngameNotificationUI>& banner : {notification, oppNotification}) {
        if (banner) banner->object().setActive(false);
    }
    // The queue is emptied before the first report is applied, so none stays behind to count
    // again.
    for (const NOTIFICATIN_DATA& report : std::exchange(notifications, {})) IngameNotificationUI::apply(report);
    isShowingNotification = false;
}

void InGameNotifcationmanager::showHeadOn(IngameNotificationUI& banner) {
    banner.setData(notifications.front());
    banner.object().setActive(true);
}

}  // namespace zephrun
