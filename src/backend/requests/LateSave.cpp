#include "backend/requests/LateSave.h"

#include <algorithm>

#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/RequestKind.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Clock.h"
#include "protocol/ServicePaths.h"
#include "screens/news/InGameNotifcationmanager.h"

namespace zephrun {

namespace {

using enum HTTP_STATE;

/// The requests that replace the back end's coins, placements or defences.
constexpr HTTP_STATE Saves[] = {CALL_RAIDED,    UPDATE_COINS,          UPDATE_POSITIONS,
                                UPDATE_PROFILE, REPAIR_BUILDINGS,      REWARD_COLLECT,
                                CHEST_COLLECT,  UPDATE_ENERGIES_COINS, UPDATE_DEFENCE_DATA};

/// A report may be this long on its way. An idle game must not save, as the player may have moved to another device.
constexpr int64_t LongestCrossing = Util::MINUTES_TO_MILLISECEOND;

/// The back end has the winnings from the result page's own request; the game only from its OK.
bool leavesOutWinnings(HTTP_STATE kind) {
    const GameEngine* engine = GameEngine::Existing();
    return engine && engine->EngineState() == State::State_Result && kind != CALL_RAIDED && kind != UPDATE_DEFENCE_DATA;
}

bool isVillageAtRest() {
    const GameEngine* engine = GameEngine::Existing();
    return engine && engine->isVillageOpen() && FtueManager::isFtueComplete() && Util::canTakeInput() &&
           !UIHandler::isUiActive && InGameNotifcationmanager::Instance().Notifications().empty();
}

}  // namespace

void LateSave::noteRequest(HTTP_STATE kind) {
    if (kind == UPDATE_ENERGIES || kind == UPDATE_DEFENCE_DATA) areEnergiesOwed = false;
    if (std::ranges::count(Saves, kind) == 0) return;
    lastSaveMillis = Clock::nowMillis();
    if (isBannerDue || leavesOutWinnings(kind)) owe();
}

void LateSave::noteSent(const std::string& body) {
    if (!body.empty()) unanswered.push_back({body});
}

void LateSave::noteAccepted(HTTP_STATE kind, const std::string& body) {
    const auto request = std::ranges::find(unanswered, body, &Unanswered::body);
    if (request == unanswered.end()) return;
    const bool isSave = RequestKind::of(kind)->path == std::string_view(ServicePaths::UpdateProfile);
    if (isSave && request->isOvertaken) isOwed = areEnergiesOwed = true;
    for (auto older = unanswered.begin(); older != request; ++older) older->isOvertaken = true;
    unanswered.erase(request);
}

void LateSave::noteAttackOnPlayer() {
    isBannerDue = true;
    if (Clock::nowMillis() - lastSaveMillis < LongestCrossing) owe();
}

void LateSave::onLateStep() {
    if (!(isOwed || areEnergiesOwed || isBannerDue) || !isVillageAtRest()) return;
    if (areEnergiesOwed) return HttpRequestHandler::Instance().addHttpRequest(UPDATE_ENERGIES);
    isBannerDue = false;
    if (std::exchange(isOwed, false)) HttpRequestHandler::Instance().addHttpRequest(UPDATE_POSITIONS);
}

}  // namespace zephrun
