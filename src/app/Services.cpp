/*
 * Gives each service its local implementation, handing every object over as a unique_ptr so that
 * nothing here keeps it. The store's catalogue and the achievement list are read from the
 * resources during this call, so the resources must be within reach by then.
 */
#include "app/Services.h"

#include "core/text/LocalizationTable.h"
#include "platform/storage/Folders.h"
#include "sdk/local/LocalAds.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalDialogs.h"
#include "sdk/local/LocalGameServices.h"
#include "sdk/local/LocalNotifications.h"
#include "sdk/local/LocalPush.h"
#include "sdk/local/LocalSocial.h"
#include "sdk/local/LocalStore.h"
#include "sdk/local/Translation.h"

namespace zephrun {

void installServices() {
    using namespace sdk;
    // Passes the function and not a text, so each lookup happens when the translator is called.
    setTranslator(LocalizationTable::translate);
    Push::install(std::make_unique<LocalPush>());
    Dialogs::install(std::make_unique<LocalDialogs>());
    Social::install(std::make_unique<LocalSocial>());
    Ads::install(std::make_unique<LocalAds>());
    Store::install(std::make_unique<LocalStore>(StoreCatalogue::read(platform::Resources::json("store"))));
    GameServices::install(
        std::make_unique<LocalGameServices>(AchievementList::read(platform::Resources::json("achievements"))));
    Analytics::install(std::make_unique<LocalAnalytics>());
    EngineAnalytics::install(std::make_unique<LocalEngineAnalytics>());
    Notifications::install(std::make_unique<LocalNotifications>());
}

}  // namespace zephrun
