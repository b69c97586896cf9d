/*
 * Keeps a table of short scripted plays, each with the set-up it needs, to be looked up by name.
 * Small functions return closures, so that an entry can be put together from a village and a list
 * of taps. A trial starts to count requests between the set-up and the play. So a set-up that
 * stops short of the village makes the way there a part of the journey, while one that goes all
 * the way leaves only the play itself to be spoilt.
 */
#include "rounds/Journeys.h"

#include <fmt/core.h>

#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "rounds/Rival.h"
#include "support/game/Autopilot.h"
#include "support/game/DefenceRecords.h"

namespace rounds {

namespace {

using Autopilot::playAttack;
using Autopilot::returnToVillage;
using Play = std::function<void(Driver&)>;

const Fixture Seasoned{.coins = 2'000'000, .energies = 6, .matches = 10, .buildings = 6};

void tapInTurn(Driver& game, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        game.tapWhenReady(control);
        game.wait(0.7s);
    }
}

Play tapping(std::initializer_list<const char*> controls) {
    // The names go into a vector, as the array behind an initializer_list is gone by the time the
    // play runs. Only pointers are copied, so the names have to be literals, or live as long as
    // the play.
    return [list = std::vector(controls)](Driver& game) {
        for (const char* control : list) tapInTurn(game, {control});
    };
}

// Stops before the return to the village. The start-up journey needs that: its own play is empty,
// and it is about the requests on the way.
Play returningTo(Fixture village) {
    return [village](Driver& game) { prepareProfile(game, village); };
}

Play inVillage(Fixture village) {
    return [village](Driver& game) {
        prepareProfile(game, village);
        returnToVillage(game);
    };
}

/// The sheet stays up after a failure, for another try.
void signIn(Driver& game, const std::string& name) {
    signInAs(game, name);
    game.wait(0.5s);
    // One more tap at most; after a second failure the sheet is left as it is.
    if (game.canTap("Sign in")) game.tap("Sign in");
}

void connect(Driver& game, const std::string& name) {
    tapInTurn(game, {"Profile", "Avatar 8", "Connect"});
    signIn(game, name);
}

void startSignedIn(Driver& game) {
    game.tapWhenReady("Connect");
    signIn(game, "Ada");
}

// The object is gone at the end of the line. It is made for the village that its constructor sets
// up under Ada's name, which the game meets later by signing in as her.
void settleAda(Driver&) {
    const Rival ada("Ada", {.level = 2, .coins = 4242, .matches = 9, .buildings = 4});
}

// Her village has to be there before the player connects under her name, or there would be no
// choice between restoring hers and replacing it.
void besideAda(Driver& game) {
    settleAda(game);
    inVillage(Seasoned)(game);
}

/// The only other village is hers; the server calls for a raid only where there are coins.
Play facingAda(double coins) {
    return [coins](Driver& game) {
        // Coins are all that differs between the two journeys that use this: 1,000 for the attack,
        // 2,000,000 for the raid.
        const Rival ada("Ada", {.coins = coins, .matches = 9, .buildings = 10});
        inVillage(Seasoned)(game);
    };
}

void withGiftsWaiting(Driver& game) {
    Rival bob("Bob", Seasoned);
    const Rival ada("Ada", Seasoned);
    // Sent before the game signs in as Ada, so that the gifts are already waiting when she reaches
    // the village.
    bob.sendGifts(ada.socialId, ada.userId);
    startSignedIn(game);
    returnToVillage(game);
}

void afterAnAttack(Driver& game) {
    prepareProfile(game, Seasoned);
    // The player's village comes first, as there must be something to attack, and the return comes
    // last, so that the attack is known before the log is opened for revenge.
    Rival("Ada", Seasoned).attack();
    returnToVillage(game);
}

void afterADayAway(Driver& game) {
    prepareProfile(game, Seasoned);
    // Puts the last opening one day back, in milliseconds. There is no return to the village here,
    // so the reward falls into the journey, whose own play is empty.
    Util::storeTime("LastGameOpenTIme", Util::getCurrentMillis() - Util::DAY * Util::SECONDS_TO_MILLISECEOND);
}

void takeRevenge(Driver& game) {
    tapInTurn(game, {"Menu", "Attack Logs", "Revenge 1"});
    Autopilot::steerToResult(game);
}

void spinWheel(Driver& game) {
    tapInTurn(game, {"Menu", "Daily Bonus", "Spin"});
    game.wait(9s);
}

void watchVideo(Driver& game) {
    tapInTurn(game, {"Coins", "Buy COIN_VIDEO"});
    game.wait(7s);
}

void waitForEnergy(Driver& game) {
    game.away(70min);
    game.wait(3s);
}

void finishLevel(Driver& game) {
    // The level-up journey starts with 24 buildings, so this one is the 25th.
    buyBuilding(game, 5);
    game.waitFor("Brag");
}

// Ada has a village already, so connecting as her brings up a question. "Yes" serves the restore
// journey, "No" the replace journey.
Play answeringRestore(const char* answer) {
    return [answer](Driver& game) {
        connect(game, "Ada");
        tapInTurn(game, {answer});
    };
}

void nothing(Driver&) {}

}  // namespace

void buyBuilding(Driver& game, int kind) {
    // The formatted name is a temporary, but it lasts to the end of this statement, and so until
    // the tap is done.
    tapInTurn(game, {"Build", fmt::format("Buy B{}", kind).c_str()});
    if (GameEngine::isInEditMode()) tapInTurn(game, {"Confirm"});
    // The star flies to its counter before it counts.
    game.wait(3s);
}

void buyCoins(Driver& game) {
    tapInTurn(game, {"Coins", "Buy COIN_3", "Buy"});
}

void buyEnergies(Driver& game) {
    tapInTurn(game, {"Energy", "Buy ENERGY_1", "Buy"});
}

void refreshOpponent(Driver& game) {
    tapInTurn(game, {"Refresh"});
}

std::span<const Journey> journeys() {
    // Static, as the span points into the table after the call. Two calls give the same table, so
    // a search result from one can be compared with the end of the other.
    static const Journey All[] = {
        {"tutorial", nothing, nothing},
        {"start-up", returningTo({.level = 6, .matches = 10, .buildings = 3}), nothing},
        {"start-up-signed-in", settleAda, startSignedIn},
        {"building", inVillage(Seasoned), [](Driver& game) { buyBuilding(game, 2); }},
        {"repair", inVillage({.buildings = 6, .damaged = 2}), [](Driver& game) { buyBuilding(game, 1); }},
        {"defence", inVillage({.defences = Json::array({defenceRecord(DEFENCE_TYPE::TESLA)})}),
         tapping({"Build", "Defence", "Buy TESLA", "Confirm"})},
        {"bot-attack", inVillage({.energies = 6, .matches = 1}), playAttack},
        {"bot-raid", inVillage({.energies = 6, .matches = 6}), playAttack},
        {"attack", facingAda(1000), playAttack},
        {"raid", facingAda(2'000'000), playAttack},
        {"revenge", afterAnAttack, takeRevenge},
        {"refresh", inVillage(Seasoned), refreshOpponent},
        {"coin-pack", inVillage(Seasoned), buyCoins},
        {"energy-pack", inVillage(Seasoned), buyEnergies},
        {"video", inVillage(Seasoned), watchVideo},
        {"wheel", inVillage({.matches = 10, .dailyBonus = true}), spinWheel},
        {"refill", inVillage(Seasoned), waitForEnergy},
        {"reward", afterADayAway, nothing},
        {"level-up", inVillage({.level = 5, .coins = 1e8, .matches = 10, .buildings = 24}), finishLevel},
        {"gifts", withGiftsWaiting, tapping({"Menu", "Gifts", "Gift 1", "Coins tab", "Collect & send all"})},
        {"sign-in", inVillage(Seasoned), [](Driver& game) { connect(game, "Cy"); }},
        {"restore", besideAda, answeringRestore("Yes")},
        {"replace", besideAda, answeringRestore("No")},
    };
    return All;
}

}  // namespace rounds
