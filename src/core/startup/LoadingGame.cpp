/*
 * Takes the game from the end of the logo to sign-in and shows the loading progress. CustomStart
 * sets the language and then calls firstCheck, which picks the next step from the stored user id
 * and the Facebook login. A failed login comes back through facebookLoginFailed.
 */
#include "core/startup/LoadingGame.h"

#include <fmt/core.h>

#include "core/records/PlayerProfile.h"
#include "core/startup/FristLoginMenu.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/device/Localise.h"
#include "services/push/FCMHandler.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

void LoadingGame::onStart() {
    Device::keepScreenAwake(true);
    // One that is asked for in the map scene has no screen.
    if (!userIdText) return;
    // Nothing stored shows as "A_-1_U_-1"; a user id that is no number shows as 0.
    userIdText->setText(
        fmt::format("A_{}_U_{}", Preferences::getInt(CustomAnalytics::ProfileIdKey, -1),
                    parseNumber(Preferences::getString(PlayerProfile::ProfileIdKey, "-1")).value_or(0)));
}

void LoadingGame::CustomStart() {
    BgImage->setEnabled(true);
    const int language = Preferences::getInt(PlayerProfile::LanguageKey, -1);
    // The language must be settled before firstCheck, as the login menu copies its texts when it
    // is enabled. Without a stored choice, -1 is passed on.
    PlayerProfile::getInstace().setLanguageSelected(static_cast<LanguageSelected>(language));
    Localise::CustomAwake();
    firstCheck();
}

void LoadingGame::firstCheck() {
    // An id of -1 means that no user is stored yet.
    if (PlayerProfile::storedUserId() == -1) {
        firstLoginMenu->object().setActive(true);
    } else if (FacebookManager::isLoggedIn()) {
        FacebookManager::Instance().tryRefreshingAgain();
    } else {
        FCMHandler::Instance().CustomStart();
    }
}

void LoadingGame::facebookLoginFailed(bool facebookRefreshFailed) {
    // A failed refresh is tried again directly; any other failure chooses the way anew.
    if (facebookRefreshFailed) return FacebookManager::Instance().tryRefreshingAgain();
    firstCheck();
}

void LoadingGame::setLoadingValue(float value) {
    Log::debug("scene loading Progress {}", value);
    image->fillAmount = value;
    // The bar stays hidden at 0, and nothing here hides it again.
    if (value > 0) loadingObject->setActive(true);
}

}  // namespace zephrun
