#include "backend/requests/LateSave.h"

#include <algorithm>

#include "attack/result/ResultScreenHandler.h"
#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/RequestKind.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Clock.h"
#include "platform/data/Numbers.h"
#include "protocol/KelpoApiConstants.h"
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

/// How long a closing game waits for its last save, on the device's clock.
constexpr int64_t LongestGoodbye = 2'000;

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
    ++underWay;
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
    // The back end takes a refresh's price itself, so a save that left after it carried the coins from before.
    const bool isCrossed = request->isOvertaken || std::next(request) != unanswered.end();
    if (kind == GetNewOpponentRefresh && isCrossed) owe();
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

void LateSave::leave(std::function<void()> then) {
    // A second way out while the first waits adds nothing; once the wait is over, it goes ahead.
    if (leavingUntil != 0 && Clock::nowMillis() < leavingUntil) return;
    leavingUntil = Clock::nowMillis() + LongestGoodbye;
    if (!isOwed && !areEnergiesOwed) return then();
    startRoutine(leaving(std::move(then)));
}

Routine LateSave::leaving(std::function<void()> then) {
    const auto settled = [this] { return underWay <= 0 || Clock::nowMillis() >= leavingUntil; };
    // A save that overtook a request under way would be undone by it.
    while (!settled()) co_await nextFrame();
    if (sendWhatIsOwed()) {
        while (!settled()) co_await nextFrame();
    }
    then();
}

bool LateSave::sendWhatIsOwed() {
    const GameEngine* engine = GameEngine::Existing();
    if (!engine || !FtueManager::isFtueComplete()) return false;
    HttpRequestHandler& requests = HttpRequestHandler::Instance();
    InGameNotifcationmanager& reports = InGameNotifcationmanager::Instance();
    // The back end has counted the attacks that wait for their banners; a save must carry them too.
    if (engine->isVillageOpen()) reports.applyAllNow();
    const bool isBehindReports = !reports.Notifications().empty();
    if (ResultScreenHandler::isTotalDue && !isBehindReports) {
        // The balance as it will be after OK, which the back end has had since the page opened.
        const int64_t balance = saturate(PlayerProfile::getInstace().Coins() + ResultScreenHandler::actualCoinsEarned);
        requests.addHttpRequest(UPDATE_DEFENCE_DATA, {}, {}, {{KelpoApiConstants::Coins_Atrribute, balance}});
        isOwed = areEnergiesOwed = false;
        return true;
    }
    // Energies are all that an attack or an unread report leaves alone.
    bool isSent = std::exchange(areEnergiesOwed, false);
    if (isSent) requests.addHttpRequest(UPDATE_ENERGIES);
    if (isOwed && engine->isVillageOpen()) {
        requests.addHttpRequest(UPDATE_POSITIONS);
        isSent = true;
        isOwed = false;
    }
    return isSent;
}

}  // namespace zephrun
