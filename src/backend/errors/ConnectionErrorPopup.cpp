/*
 * Shows the connection error and repeats what failed. enablePopUP stores failed requests and a
 * level as it opens the popup; OkPressed closes it and takes one way on: the guest login, the
 * token refresh, the push start, or else resend. If the popup is open again during the retry,
 * resend sends nothing more and keeps the rest for the next press.
 */
#include "backend/errors/ConnectionErrorPopup.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "core/startup/FristLoginMenu.h"
#include "core/startup/LoadingGame.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"
#include "services/push/FCMHandler.h"
#include "services/social/FacebookManager.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun {

void ConnectionErrorPopup::enablePopUP(bool enable, CONNECTION_ERROR_TYPE errorType,
                                       std::optional<FAILED_REQUEST_DATA> request,
                                       std::optional<FAILED_ASSET_BUNDLE_DATA> level) {
    SoundManager::Play(SOUND::SOUND_POP_UP);
    type = errorType;
    background->setEnabled(enable);
    popUP->setActive(enable);
    UIHandler::refreshUiActive();
    // Closing stores nothing, and leaves the records gathered earlier in place.
    if (!enable) return;

    // Requests queue up, whereas a newer level replaces the one held.
    if (request) failedRequestData.push_back(std::move(*request));
    if (level) failedAssetBundleData = level;
    TitleText->setText(StringConstants::ConnectionError);
    MessegeText->setText(type == CONNECTION_ERROR_TYPE::NETWOEK_ERROR ? StringConstants::ConnectionErrorMsg
                                                                      : StringConstants::CAN_NOT_REACH);
    OkText->setText(StringConstants::Retry);
    startRoutine(popInMessage(popUP));
}

void ConnectionErrorPopup::OkPressed() {
    SoundManager::Play(SOUND::SOUND_TAP);
    // Closed before anything is retried, so that resend can take an open popup as the sign of a
    // new failure.
    enablePopUP(false, CONNECTION_ERROR_TYPE::NETWOEK_ERROR);
    // Cleared beforehand, as a try that fails at once sets it again.
    const bool duringRefresh = std::exchange(HappenedDuringRefresh, false);
    if (std::exchange(hasDoneduringGuestLogin, false)) return LoadingGame::Instance().firstLoginMenu->tryReloginGuest();
    if (duringRefresh) return FacebookManager::Instance().tryRefreshingAgain();
    if (std::exchange(happenedDuringPushStart, false)) return FCMHandler::Instance().CustomStart();
    startRoutine(resend());
}

// One at a time: the bodies carry whole balances, so an older one must not overtake a newer.
Routine ConnectionErrorPopup::resend() {
    // Taking the list out leaves an empty one for new failures. With A, B and C queued, if B's
    // failure reopens the popup with its record, C is put back behind it and the order holds.
    const std::vector<FAILED_REQUEST_DATA> requests = std::exchange(failedRequestData, {});
    for (const FAILED_REQUEST_DATA& request : requests) {
        if (isShown()) {
            failedRequestData.push_back(request);
            continue;
        }
        const RoutineHandle transfer = HttpRequestHandler::Instance().addFailedHttpRequest(
            request.httpState, request.jsonString, request.callback, request.url, request.extraData);
        co_await transfer;
    }
    // Leaves the level stored, so the next Retry can still load it.
    if (isShown()) co_return;
    if (const auto level = std::exchange(failedAssetBundleData, {})) {
        LoadAssetBundle::Instance().loadAssetBundle(level->Xp, level->State, level->isLevelUP);
    }
}

}  // namespace zephrun
