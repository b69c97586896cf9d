/*
 * Plays a level to its end by choosing one action a round: settle whatever is on screen, then
 * repair or build the cheapest kind, wait for energy, or attack. The rounds end when LevelUP is
 * active after settle(); moveOn() then leaves that popup and settles the next village.
 */
#include <fmt/core.h>

#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/EnumNames.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/LevelUP.h"
#include "support/game/Autopilot.h"
#include "village/objects/BuildingType.h"

namespace support::Autopilot {

namespace {

constexpr int MostRounds = 400;

bool isVillageFree() {
    return GameEngine::Instance().EngineState() == State::State_menu && Util::canTakeInput() &&
           !UIHandler::isUiActive && !UIHandler::isInPause && !UIHandler::IsGettingNewOpp &&
           !InGameNotifcationmanager::isShowingNotification;
}

/// Collects or closes whatever comes up, until the village takes taps or the level is complete.
void settle(Driver& driver) {
    const auto settled = [&driver] {
        // Checked before the taps, so that the popup which finishVillage() looks for is not closed
        // here.
        if (LevelUP::isActive) return true;
        for (const char* control : {"Collect", "Later", "Close"}) {
            if (driver.canTap(control)) driver.tap(control);
        }
        return isVillageFree() && driver.canTap("Build");
    };
    driver.waitUntil("the village", settled, 60s);
}

double priceOfNextStep(BuildingType kind) {
    const GameEngine& engine = GameEngine::Instance();
    const int ruins = PlayerProfile::getInstace().getBuildingsToBeRepairedCount(kind);
    // The price covers all ruins of the kind at once: 3 ruins at 200 each count as 600.
    if (ruins > 0) return static_cast<double>(engine.BuldingRepairPrice(kind) * ruins);
    // Infinity puts a finished kind last in the comparison. When all five are finished, it also
    // exceeds any number of coins, so affordableKind() gives none.
    return engine.isMaxReached(kind) ? std::numeric_limits<double>::infinity()
                                     : static_cast<double>(engine.getBuildingPrice(kind));
}

/// The kind that is cheapest to repair or to build, if the coins cover it.
std::optional<BuildingType> affordableKind() {
    using enum BuildingType;
    const BuildingType cheapest = std::ranges::min({B1, B2, B3, B4, B5}, {}, priceOfNextStep);
    if (priceOfNextStep(cheapest) > PlayerProfile::getInstace().Coins()) return std::nullopt;
    return cheapest;
}

void buildOrRepair(Driver& driver, BuildingType kind) {
    driver.tapWhenReady("Build");
    driver.tapWhenReady(fmt::format("Buy {}", enumName(kind)));
    if (GameEngine::isInEditMode()) driver.tapWhenReady("Confirm");
    // The star flies to its counter before it counts.
    driver.wait(3s);
}

void waitForEnergy(Driver& driver) {
    // Multiplies the minutes by the maximum energy: 5 minutes and a maximum of 10 would give 50
    // minutes away.
    driver.away(std::chrono::minutes(PlayerProfile::MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES) * PlayerProfile::maxEnergy);
    driver.wait(3s);
}

}  // namespace

void moveOn(Driver& driver) {
    // Read before the tap, since leaving the popup may change the XP. On the last map no new chest
    // is awaited.
    const bool isLastMap = PlayerProfile::getInstace().CurrentXp() == PlayerProfile::currentMaps;
    driver.tapWhenReady("OK");
    if (!isLastMap)
        driver.waitUntil("the new level's chest", [] { return ChestPopupHandler::isChestAvailableToCollect; });
    settle(driver);
}

void finishVillage(Driver& driver) {
    for (int round = 0; round < MostRounds; ++round) {
        settle(driver);
        if (LevelUP::isActive) return;
        if (const auto kind = affordableKind()) {
            buildOrRepair(driver, *kind);
        } else if (PlayerProfile::getInstace().CurrentEnergies() < PlayerProfile::getActualMultipler(true)) {
            // Reached only when no kind is affordable and energy is below the multiplier; energy
            // equal to it is enough to attack.
            waitForEnergy(driver);
        } else {
            playAttack(driver);
        }
    }
    throw std::runtime_error("the level does not come to an end");
}

void playLevel(Driver& driver) {
    finishVillage(driver);
    moveOn(driver);
}

}  // namespace support::Autopilot
