/*
 * Sets up push messages and starts the session. CustomStart checks the push service,
 * dependenciesChecked registers the handlers and the topic, and an arriving token leads through
 * startGame to the start-up request. When the stored profile is lost to this device, startOver
 * either sends that request at once or goes back to the first login, after which CustomStart skips
 * the registration and goes straight to startGame.
 */
#include "services/push/FCMHandler.h"

#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/BotFiles.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/LoadingGame.h"
#include "platform/data/EnumNames.h"
#include "platform/data/Log.h"
#include "platform/storage/Preferences.h"
#include "screens/dialogs/PopupView.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

void FCMHandler::CustomStart() {
    if (std::exchange(isStartingOver, false)) return startGame();
    // A second registration would deliver every raid twice.
    if (isRegistered || std::exchange(isChecking, true)) return;
    // The answer may come after this object is gone, so the callback holds a Ref and tests it.
    sdk::Push::get().checkDependencies([self = Ref(*this)](sdk::Push::Status status) {
        if (self) self->dependenciesChecked(status);
    });
}

void FCMHandler::dependenciesChecked(sdk::Push::Status status) {
    // Cleared whatever the outcome, so that CustomStart can check again after a failure.
    isChecking = false;
    dependencyStatus = status;
    if (dependencyStatus != sdk::Push::Status::Available) {
        Log::error("Push messages cannot start: {}", enumName(dependencyStatus));
        ConnectionErrorPopup::happenedDuringPushStart = true;
        return ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::NETWOEK_ERROR);
    }

    sdk::Push& push = sdk::Push::get();
    push.setHandlers({[this](const std::string& url) { OnDynamicLink(url); },
                      [this](const sdk::Push::Message& data) { OnMessageReceived(data); },
                      [this](const std::string& token) { OnTokenReceived(token); }});
    push.subscribe(topic);
    push.requestPermission();
    isRegistered = true;
}

void FCMHandler::onDestroy() {
    // The handlers capture this and must not outlive it.
    if (isRegistered) sdk::Push::get().setHandlers({});
}

void FCMHandler::OnTokenReceived(const std::string& token) {
    Log::debug("Received Registration Token");
    PlayerProfile::FCM_TOKEN_ANDROID = token;
    callAfter(0.5s, [this] { startGame(); });
}

void FCMHandler::startGame() {
    PlayerProfile::getInstace().setUserId(PlayerProfile::storedUserId());
    isProfileCurrent = false;
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::INIT_API);
}

void FCMHandler::startOver() {
    Log::warning("This device no longer holds the profile {}", PlayerProfile::storedUserId());
    // Removed before either path below leads to startGame, which takes the user id from storage.
    Preferences::remove(PlayerProfile::ProfileIdKey);
    Preferences::save();
    // A game that names no profile shows its account, and is given that one's.
    if (FacebookManager::isLoggedIn()) return startGame();
    BotFiles::forget();
    // Set before firstCheck, so that the flag is already up when the login reaches CustomStart.
    isStartingOver = true;
    LoadingGame::Instance().firstCheck();
    PopupView::ProfileNotHeld();
}

}  // namespace zephrun
