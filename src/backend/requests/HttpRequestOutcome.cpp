/*
 * Turns a reply, or the failure to get one, into what the game does next. responce parses the text
 * and passes it to Replies::handle or, if it is unreadable, incomplete or not OK, to
 * handleRefusal; handleNetworkError takes the transfers that failed. Both failure paths log first,
 * then tell a leaderboard's receiver or, for kinds that are not silent, may open
 * ConnectionErrorPopup with the data as sent. Neither clears the busy marker before it opens that
 * popup.
 */
#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/replies/Replies.h"
#include "backend/requests/HttpRequest.h"
#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/LateSave.h"
#include "core/engine/State.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/BotFiles.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/SceneLoader.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ReplyKeys.h"
#include "screens/dialogs/PopupView.h"
#include "services/push/FCMHandler.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun {

namespace {

using enum HTTP_STATE;

bool isSuccess(const Json& reply, HTTP_STATE kind) {
    if (!reply.isObject()) return false;
    const std::string result = reply[ReplyKeys::Result].asString();
    // GET_TIME alone may come with an empty Result and then skips isComplete; with any other text
    // than OK it fails like the rest.
    if (result != ReplyKeys::Ok) return kind == GET_TIME && result.empty();
    return Replies::isComplete(kind, reply);
}

void logError(std::string_view error, HTTP_STATE kind) {
    constexpr size_t LongestText = 300;
    Log::warning("<color=red>Api Error: </color>{}state {}", error.substr(0, LongestText), enumName(kind));
}

/// The account belongs to another profile: the player chooses which of the two to keep.
void offerFoundProfile(const Json& reply) {
    BotFiles::forget();
    KelpoApiConstants::deleteUserID = reply[ReplyKeys::UserIdFound].asString();
    UIHandler::Instance().showPageWhenFree(PAGE::UserPresentPopup);
}

}  // namespace

void HttpRequest::responce(std::string_view text, const FAILED_REQUEST_DATA& sent) {
    const Json reply = Json::parse(text).value_or(Json());
    if (!isSuccess(reply, state)) return handleRefusal(reply, sent);

    HttpRequestHandler& handler = HttpRequestHandler::Instance();
    // The marker is cleared before the reply is handled, because a blocking request sent during
    // the handling sets it anew; clearing it afterwards would wipe that one out.
    handler.clearCurrentState();
    LateSave::Instance().noteAccepted(state, sent.jsonString);
    Replies::handle(state, {reply, sent.extraData, callback});
    // Only the server's time ends a pause, so it is asked for until it has come.
    if (UIHandler::isInPause && handler.CurrentState() == NONE) handler.addHttpRequest(GET_TIME);
}

void HttpRequest::handleNetworkError(const std::string& error, const FAILED_REQUEST_DATA& sent) {
    logError(error, state);
    // Leaderboards come first because they are background kinds: with the tests the other way
    // round, their receiver would not hear of the failure.
    if (failLeaderboard() || !HttpRequestHandler::isStateConsideredForFail(state)) return;
    ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::NETWOEK_ERROR, sent);
}

void HttpRequest::handleRefusal(const Json& reply, const FAILED_REQUEST_DATA& sent) {
    logError(reply[ReplyKeys::Error].asString(), state);
    // UPDATE_NotifyMe runs in the background, yet its refusal can reach the popup below; after a
    // network failure it is only logged.
    const bool isSilent = !HttpRequestHandler::isStateConsideredForFail(state) && state != UPDATE_NotifyMe;
    if (failLeaderboard() || isSilent) return;

    const int code = reply[ReplyKeys::Code].asInt();
    // Outside the splash scene the same code falls through to the popup.
    if (state == INIT_API && code == ReplyKeys::CodeProfileNotHeld &&
        SceneLoader::currentScene() == SceneLoader::SCENE_SplashScene) {
        return FCMHandler::Instance().startOver();
    }

    const bool userIsGone = (state == GET_REVENGE || state == GET_PROFILE) && code == ReplyKeys::CodeNoSuchUser;
    // Saving the name connects the account too, if that has not worked before.
    const bool accountIsTaken =
        (state == UPDATE_PROFILE_INGAME || state == UPDATE_PROFILE_NAME) && code == ReplyKeys::CodeAccountHasProfile;
    // An unreadable reply is no refusal: the account may well be connected, and its reward due.
    const bool connectIsRefused = state == UPDATE_PROFILE_INGAME && reply.isObject();
    // For example, UPDATE_PROFILE_INGAME refused with some other code skips the popup and ends
    // without a message, while UPDATE_PROFILE_NAME with that code opens it, as does an unreadable
    // reply to either.
    if (!userIsGone && !accountIsTaken && !connectIsRefused) {
        return ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::CAN_NOT_REACH, sent);
    }

    // No Retry follows, so nothing else would free the village.
    HttpRequestHandler::Instance().clearCurrentState();
    if (userIsGone) {
        PopupView::UserNotPresent();
    } else if (accountIsTaken) {
        offerFoundProfile(reply);
    }
}

// Gives true even without a receiver, so a failed leaderboard does not go on to the popup.
bool HttpRequest::failLeaderboard() {
    if (state != GET_LEADERBOARD_GLOBAL && state != GET_LEADERBOARD_COUNTRY) return false;
    if (callback) callback->ResponceCallBack(Json::object({{ReplyKeys::Result, ReplyKeys::Error}}));
    return true;
}

void HttpRequest::loadGame() {
    constexpr int TutorialLevel = 3;
    const bool onTutorialMap =
        !FtueManager::isFtueComplete() && FtueManager::FtueIndex() < ACTION_TO_DO::SHOW_USERS_VILLAGE;
    // The tutorial map is level 3 whatever the player's own level; from SHOW_USERS_VILLAGE on,
    // CurrentXp gives the number.
    const int level = onTutorialMap ? TutorialLevel : PlayerProfile::getInstace().CurrentXp();
    LoadAssetBundle::Instance().loadAssetBundle(level, State::State_None, false);
}

}  // namespace zephrun
