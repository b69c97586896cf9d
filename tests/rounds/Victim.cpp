/*
 * Plays a seeded game of purchases and attacks without an end of its own, and reports what the
 * player owns as it goes. The holdings come from the requests and replies that pass the proxy, not
 * from the game's memory. A ledger shared by the two proxy callbacks opens with a successful
 * InitGame reply and moves on with each confirmed request.
 */
#include <thread>

#include "backend/errors/ConnectionErrorPopup.h"
#include "core/records/PlayerProfile.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ReplyKeys.h"
#include "protocol/ServicePaths.h"
#include "rounds/Journeys.h"
#include "rounds/ProxiedGame.h"
#include "rounds/Rounds.h"
#include "support/game/Autopilot.h"

namespace rounds {

namespace {

using Keys = KelpoApiConstants;
using Request = FaultProxy::Request;

constexpr const char *Coins = Keys::Coins_Atrribute, *Energies = Keys::Energies_Atrribute;
constexpr const char *Level = Keys::ATTRIBUTE_XP_LVL, *Buildings = Keys::positions_Atrribute;

/// The holdings, with those that a profile or an update names replaced.
Json updated(Json holdings, const Json& news) {
    for (const char* key : {Keys::ATTRIBUTE_USER_ID, Coins, Energies, Level}) {
        if (news.has(key)) holdings.set(key, news[key].asInt64());
    }
    // Buildings are kept as a number, not as a list, which is why a level-up can simply set them
    // to 0.
    if (news.has(Buildings)) holdings.set(Buildings, news[Buildings].size());
    // Only an index above 0 is recorded, so an update that carries 0 leaves the earlier one in
    // place.
    if (news[Keys::ATTRIBUTE_FtueIndex].asInt() > 0) holdings.set("tutorial", news[Keys::ATTRIBUTE_FtueIndex].asInt());
    return holdings;
}

/// What the player owns once the server has carried the request out.
Json after(Json holdings, const Request& request) {
    const Json body = request.json();
    const auto add = [&holdings](const char* key, int64_t amount) {
        // Holdings stop at 0: taking 5 from 3 leaves 0, not -2.
        return holdings.set(key, std::max<int64_t>(holdings[key].asInt64() + amount, 0));
    };
    if (request.path == ServicePaths::UpdateProfile) return updated(holdings, body);
    if (request.path == ServicePaths::GetObjective) return add(Energies, -body[Keys::ATTRIBUTE_supplyCount].asInt64());
    if (request.path == ServicePaths::CallRaided) return add(Coins, body[Keys::coinsEarned_Atrribute].asInt64());
    if (request.path == ServicePaths::GetNewOpponentRefresh) return add(Coins, -body[Coins].asInt64());
    if (request.path == ServicePaths::LevelUp) return add(Level, 1).set(Buildings, 0);
    return holdings;
}

/// Follows the requests from outside the game, and reports each change before the other side can hear of it.
void keepLedger(FaultProxy& proxy) {
    // The callbacks outlive this function, so they share ownership of the ledger. It is null until
    // a session starts, and requests before that are not reported.
    const auto ledger = std::make_shared<Json>();
    const auto isBackEnd = [](const Request& request) { return request.json().has(Keys::ATTRIBUTE_Mode); };
    proxy.onRequest = [=](const Request& request) {
        // If the game dies after this report and before the matching acknowledgement, the server
        // may hold either the old state or this one. With 5 energies, an attack for 1 is reported
        // as sent with 4, and as acknowledged with 4 once the reply is Ok.
        if (isBackEnd(request) && ledger->isObject()) report(Json::object({{"sent", after(*ledger, request)}}));
    };
    proxy.onReply = [=](const Request& request, const Json& reply) {
        if (!isBackEnd(request) || reply[ReplyKeys::Result].asString() != ReplyKeys::Ok) return;
        const bool starts = request.path == ServicePaths::InitGame;
        *ledger = starts ? updated({}, reply[Keys::profile_Atrribute]) : after(*ledger, request);
        report(Json::object({{starts ? "found" : "acknowledged", *ledger}}));
    };
}

// Shortages come first, so that the later moves can be paid for. After that an attack has a chance
// of 30%, a refresh 14% (0.7 times 0.2) if its button can be tapped, and a building takes the
// rest.
void doSomething(Driver& game, Dice& dice) {
    const PlayerProfile& player = PlayerProfile::getInstace();
    if (player.CurrentEnergies() < 1) return buyEnergies(game);
    if (player.Coins() < 1'000'000) return buyCoins(game);
    if (dice.chance(0.3)) return game.tap("Attack");
    if (dice.chance(0.2) && game.canTap("Refresh")) return refreshOpponent(game);
    buyBuilding(game, dice.between(1, 5));
}

}  // namespace

void playUntilKilled(uint64_t seed, const std::string& dataFolder, const std::string& settingsFile) {
    ProxiedGame stage({.dataFolder = dataFolder, .settingsFile = settingsFile, .seed = seed});
    Driver& game = stage.game;
    keepLedger(stage.proxy);
    game.afterFrame = [&game] {
        // The server takes real time to come back.
        while (ConnectionErrorPopup::Instance().isShown()) {
            std::this_thread::sleep_for(20ms);
            game.tapWhenReady("Retry");
            game.wait(0.1s);
        }
    };
    // The move stands in the loop's step, so it runs only after the return to the village has been
    // reported. There is no condition to end the loop; a kill or an exception does.
    for (Dice dice(seed);; doSomething(game, dice)) {
        Autopilot::returnToVillage(game);
        report(Json::object({{"inVillage", true}}));
    }
}

}  // namespace rounds
