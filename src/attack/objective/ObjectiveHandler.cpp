/*
 * Sets up an attack from an objective's list and answers what is still to be done in it. setJson()
 * clears the class-wide targets, builds the opponent's map, adds targets, defences and, in a raid,
 * chests, and shows the announcing page last. The queries compare the targets with the counts that
 * TornadoMover keeps, so nothing here has to be updated when a building falls. The choice of a
 * kind for the guide arrow builds on the same unmet test, combined with what is on screen.
 */
#include "attack/objective/ObjectiveHandler.h"

#include <algorithm>
#include <numeric>

#include "attack/Attack.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "services/analytics/AnalyticsData.h"
#include "village/grid/Cell.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

bool isUnmet(const std::pair<BuildingType, int>& target) {
    return TornadoMover::Instance().destroyedCount(target.first) < target.second;
}

bool isUnmetTargetOnScreen() {
    // Asked in every frame of play, so the list keeps its memory.
    static ObjectiveHandler::Buildings onScreen;
    onScreen = GameEngine::Instance().getBuildingsOnScreen(std::move(onScreen));
    // The count empties the list too, so between calls it holds memory but no references to
    // buildings.
    return ObjectiveHandler::getCountOFBuildingsOnScreen(onScreen) > 0;
}

void addBuildingTargets(const Json& objective) {
    for (const Json& entry : objective.items()) {
        const auto kind = static_cast<BuildingType>(entry.asInt());
        // Codes outside B1 to B5 are dropped, and a kind listed twice becomes one target with a
        // count of 1.
        if (kind >= BuildingType::B1 && kind <= BuildingType::B5) ObjectiveHandler::addTarget(kind);
    }
}

// Shares the opponent's coins out among the chests. One index drawn at random is struck from full,
// and that chest is placed without coins as a decoy: of 0 to 3, striking 2 leaves 0, 1 and 3 with
// a share.
void placeChests() {
    const int64_t coinsPerChest = saturate(OppProfileData::getInstace().Coins() / PlayerProfile::TressuresWithCoins);
    std::vector<int> full(PlayerProfile::MaxTressureCount);
    std::iota(full.begin(), full.end(), 0);
    full.erase(full.begin() + Random::integer(0, PlayerProfile::MaxTressureCount));

    const auto farFromOtherChests = [](int width, int height) {
        return Util::getDistancedPoint(BuildingType::B_Tressure, width, height, Grid::SearchPasses, false,
                                       GameEngine::Instance().mapObjects);
    };
    for (int i = 0; i < PlayerProfile::MaxTressureCount; ++i) {
        BuildingController* chest = Attack::place(BuildingType::B_Tressure, farFromOtherChests, false);
        // A chest that found no place is passed over.
        if (chest) chest->setCoinsToAdd(ObjectiveHandler::containsValue(i, full) ? coinsPerChest : 0);
    }
}

}  // namespace

void ObjectiveHandler::setJson(const Json& objective) {
    GameEngine& engine = GameEngine::Instance();
    PlayerProfile& player = PlayerProfile::getInstace();
    const int64_t opponentId = OppProfileData::getInstace().UserId();
    // One RaidCode anywhere in the list makes the whole attack a raid; the other entries then add
    // no targets.
    const bool raid =
        std::ranges::any_of(objective.items(), [](const Json& entry) { return entry.asInt() == RaidCode; });

    player.setRefreshCounter(0);
    AnalyticsData::resetGameplayParameters();
    // Must be set before the page is shown, as its onEnable() returns early in any other state.
    engine.setEngineState(State::State_Objective);
    timeOfObjectiveCompleted = 0;
    player.setCurrentEnergies(-Attack::multiplier());
    // addTarget() skips kinds already present, so those of the last attack have to go first.
    targets.clear();
    engine.createOpponentMap();
    if (raid) {
        addTarget(BuildingType::B_Tressure, PlayerProfile::TressuresWithCoins);
    } else {
        addBuildingTargets(objective);
    }
    if (opponentId > 0) DefenceManager::Instance().addOppDefenceObjects(raid);
    engine.attackMode = raid ? ATTACK_MODE::MODE_RAID : ATTACK_MODE::MODE_ATTACK;
    if (raid) placeChests();
    engine.resetTornadoForGameplay();
    if (raid && PlayerProfile::isFreind(opponentId)) AnalyticsData::IncremenetFriendAttackCount();
    UIHandler::Instance().ShowPage(PAGE::ObjectiveMenu);
}

void ObjectiveHandler::addTarget(BuildingType kind, int count) {
    if (!isTargetAvailable(kind)) targets.emplace_back(kind, count);
}

// A raid goes by the opened chests that TornadoMover counts as holding treasure. An attack is
// complete when no target is unmet, which is also true of an empty target list.
bool ObjectiveHandler::isObjectiveCompleted() {
    if (Attack::isRaid()) return TornadoMover::tressUreOpenedCountWithTressure >= PlayerProfile::TressuresWithCoins;
    return getBuildingCount() == 0;
}

bool ObjectiveHandler::isTargetAvailable(BuildingType kind) {
    return std::ranges::any_of(targets, [kind](const auto& target) { return target.first == kind; });
}

int ObjectiveHandler::countOfRemainingBuildings() {
    int count = 0;
    for (const auto& target : targets) count += GameEngine::Instance().countOfRemainingBuildings(target.first);
    return count;
}

int ObjectiveHandler::getBuildingCount() {
    return static_cast<int>(std::ranges::count_if(targets, isUnmet));
}

int ObjectiveHandler::getCountOfType(BuildingType kind, const Buildings& buildings) {
    const auto isOfKind = [kind](const auto& building) { return building && building->type == kind; };
    return static_cast<int>(std::ranges::count_if(buildings, isOfKind));
}

int ObjectiveHandler::getCountOFBuildingsOnScreen(Buildings& buildings) {
    int count = 0;
    for (const auto& target : targets) {
        if (isUnmet(target)) count += getCountOfType(target.first, buildings);
    }
    buildings.clear();
    return count;
}

// In an attack on buildings, B_Tressure stands for nothing to look for: the objective is met, or
// several targets are unmet and one is on screen. With B2 and B4 unmet and B4 visible it is
// returned; once B4 alone is unmet the answer is B4, visible or not.
BuildingType ObjectiveHandler::getBuildingType() {
    const int unmet = getBuildingCount();
    if (unmet == 0 || (unmet > 1 && isUnmetTargetOnScreen())) return BuildingType::B_Tressure;
    return std::ranges::find_if(targets, isUnmet)->first;
}

// Goes by what is still available, not by the count: the first target kind with a building left,
// unless an unmet target is on screen.
BuildingType ObjectiveHandler::getBuildingTypeObjectiveCompleted() {
    if (isUnmetTargetOnScreen()) return BuildingType::B_Tressure;
    for (const auto& target : targets) {
        if (GameEngine::Instance().isBuildingAvailale(target.first)) return target.first;
    }
    return BuildingType::B_Tressure;
}

void ObjectiveHandler::SwitchuiStatic(bool value) {
    // Outside the announcement the event is dropped, so the title does not change.
    if (GameEngine::Instance().EngineState() == State::State_Objective) switchUiEvent.raise(value);
}

bool ObjectiveHandler::containsValue(int value, const std::vector<int>& list) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace zephrun
