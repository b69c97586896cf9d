/*
 * Fills the attack log page from PlayerProfile::revengeLogs when it is shown, and hides the rows
 * when it closes. Showing it also marks the log as visited and saves the number of entries.
 */
#include "screens/news/VillageNewsHandler.h"

#include "core/records/PlayerProfile.h"
#include "platform/storage/Preferences.h"
#include "screens/news/VillageNewsEmptyItem.h"
#include "screens/news/VillageNewsItemUIHandler.h"

namespace zephrun {

void VillageNewsHandler::onShow() {
    PlayerProfile::visitedRevengeLogs = true;
    Preferences::setInt(PlayerProfile::VisitedRevengeLogsKey, static_cast<int>(PlayerProfile::revengeLogs.size()));
    Preferences::save();
    setData();
}

void VillageNewsHandler::setData() {
    const auto& entries = PlayerProfile::revengeLogs;
    titleText->setText(StringConstants::attackLogsText);
    villageNewsEmptyItem->object().setActive(entries.empty());
    // With 12 entries and 10 rows, the last two entries are not shown. Spare rows are left alone,
    // as onHide hides them.
    for (size_t i = 0; i < entries.size() && i < revengeLogs.size(); ++i) revengeLogs[i]->setData(entries[i]);
}

void VillageNewsHandler::onHide() {
    hideRows(revengeLogs);
    hideRows<VillageNewsEmptyItem>({villageNewsEmptyItem});
}

}  // namespace zephrun
