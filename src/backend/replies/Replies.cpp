/*
 * Maps each kind of request to the steps that its successful reply sets off, and judges whether a
 * reply holds the profile it should. `handle` looks up the kind and runs its steps in the order of
 * the row, all on the same reply. Some steps store data, others queue a further request, and so
 * whole chains arise: `UPDATE_FB_DATA` leads to `RECIEVE_GIFTS`, that to `GET_FRIENDS`, and that
 * to loading the game.
 */
#include "backend/replies/Replies.h"

#include <functional>
#include <map>

#include "backend/requests/HttpRequest.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Numbers.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/gifts/GiftsPopupHandler.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/RewardPopupHandler.h"

namespace zephrun::Replies {

namespace {

using enum HTTP_STATE;
using Keys = KelpoApiConstants;
using Step = std::function<void(const Reply&)>;

// Builds a step that ignores the reply and queues a further request. The kind is captured by
// value, since the step lives in the table long after this call has returned.
Step send(HTTP_STATE kind) {
    return [kind](const Reply&) { HttpRequestHandler::Instance().addHttpRequest(kind); };
}

// Builds a step that calls the given method only while the gifts page is open. The page is checked
// when the reply arrives, not when the table is built, so a player who has moved on is left alone.
Step onGiftsPage(void (GiftsPopupHandler::*action)()) {
    return [action](const Reply&) {
        const UIHandler* ui = UIHandler::Existing();
        if (ui && ui->currentPage == PAGE::GiftsPopUp) (GiftsPopupHandler::Instance().*action)();
    };
}

// Comes last in its rows, after the step that stores the reply, so that the game loads with the
// new data.
void loadGame(const Reply&) {
    HttpRequest::loadGame();
}

void tellReceiver(const Reply& reply) {
    // A request may have been queued without a receiver; its reply then goes no further.
    if (reply.receiver) reply.receiver->ResponceCallBack(reply.json);
}

void restoreProfile(const Reply& reply) {
    PlayerProfile::getInstace().setData(reply.json[Keys::Data_ATTRIBUTE], true, true, false);
}

/// A kind without a row needs nothing but its answer.
const std::map<HTTP_STATE, std::vector<Step>> Steps = {
    {INIT_API, {startUp}},
    {XP_LEVEL_UP, {levelledUp, send(GET_LEADERBOARD_COUNTRY), send(GET_LEADERBOARD_GLOBAL)}},
    {GET_OBJECTIVE, {objectiveArrived}},
    {GET_NEW_OPPONENT, {opponentArrived, send(REGISTER_FOR_NOTIFICATION)}},
    {UPDATE_COINS, {coinsSaved}},
    {UPDATE_POSITIONS, {[](const Reply&) { UIHandler::Instance().setCountOfBuildMenu(); }}},
    {GET_TIME, {timeArrived}},
    {REPAIR_BUILDINGS, {buildingsRepaired}},
    {REWARD_COLLECT, {[](const Reply&) { RewardPopupHandler::Instance().Collect(); }}},
    {GET_REVENGE, {revengeArrived}},
    {UPDATE_PROFILE_INGAME, {accountConnected}},
    {UPDATE_FB_DATA, {send(RECIEVE_GIFTS)}},
    {CHEST_COLLECT, {[](const Reply&) { ChestPopupHandler::Instance().Collect(); }}},
    {GET_PROFILE, {restoreProfile, loadGame}},
    {DELETELE_PROFILE, {send(UPDATE_PROFILE_INGAME)}},
    {GET_LEADERBOARD_GLOBAL, {tellReceiver}},
    {GET_LEADERBOARD_COUNTRY, {tellReceiver}},
    {SEND_GIFT, {giftSent}},
    {RECIEVE_GIFTS, {giftsArrived, send(GET_FRIENDS)}},
    {CONSUME_GIFTS, {giftsCollected, onGiftsPage(&GiftsPopupHandler::updateUI)}},
    {GET_FRIENDS, {friendsArrived, loadGame}},
    {CONSUME_ALL_GIFTS, {giftsCollected, onGiftsPage(&GiftsPopupHandler::sendAll)}},
    {SEND_GIFT_WITH_USER_ID, {inviterRewarded}},
    {RECIEVE_GIFTS_WITH_USER_ID, {firstGiftsArrived}},
    {CONSUME_APP_INVITE_GIFTS, {giftsCollected}},
    {RECIEVE_GIFTS_WITH_USER_ID_BACKROUND, {giftsArrived}},
    {RECIEVE_GIFTS_BACKGROUND, {giftsArrived, onGiftsPage(&GiftsPopupHandler::updateUI)}},
    {GET_FRIENDS_BACKGROUND, {friendsArrived, send(RECIEVE_GIFTS_BACKGROUND)}},
    {UPDATE_DEFENCE_DATA, {defencesSaved}},
    {UPDATE_FtueData, {tutorialSaved}},
    {GetNewOpponentRefresh, {opponentRefreshed}},
};

// The id is read as text and then parsed. A missing id, text that is no number and a plain 0 all
// come out as 0 and count as no id.
bool hasUserId(const Json& profile) {
    return parseNumber(profile[Keys::ATTRIBUTE_USER_ID].asString()).value_or(0) != 0;
}

}  // namespace

// The profile sits under one key for the start, a new level and new opponents, and under another
// for a revenge and a restored profile. Other kinds pass unchecked, so a new kind whose steps
// overwrite a record needs its own case here.
bool isComplete(HTTP_STATE kind, const Json& reply) {
    switch (kind) {
        case INIT_API:
        case XP_LEVEL_UP:
        case GET_NEW_OPPONENT:
        case GetNewOpponentRefresh: return hasUserId(reply[Keys::profile_Atrribute]);
        case GET_REVENGE:
        case GET_PROFILE: return hasUserId(reply[Keys::Data_ATTRIBUTE]);
        default: return true;
    }
}

// A kind without a row is left alone. The reply holds only references, so a step that needs the
// data later must copy it.
void handle(HTTP_STATE kind, const Reply& reply) {
    const auto row = Steps.find(kind);
    if (row == Steps.end()) return;
    // Later steps may rely on what earlier ones stored, so the order within a row must be kept. An
    // exception in one step skips the rest.
    for (const Step& step : row->second) step(reply);
}

}  // namespace zephrun::Replies
