/*
 * Keeps the engine's lists of buildings and defences together with a count per building type, and
 * answers questions about prices, limits and repairs from them. The count in factoriesConstructed
 * is the engine's own and feeds prices and limits, whereas getBuildingCosturctedCount asks the
 * player's profile. Whoever adds a building must keep list, count and profile in step, as
 * addMapObject does.
 */
#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Numbers.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/build/BuildMenu.h"
#include "village/inventory/DefenceManager.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

// Compares addresses, so an equal but different piece stays. A piece that isn't listed changes
// nothing, and the piece itself is not destroyed.
template <class Piece>
void unlist(std::vector<Ref<Piece>>& list, const Piece& piece) {
    std::erase_if(list, [&piece](const Ref<Piece>& entry) { return entry.get() == &piece; });
}

}  // namespace

// For a newly placed building: unlike placeMapObject, which works from an existing record, it also
// adds the record to the player's own.
void GameEngine::addMapObject(BuildingController& controller) {
    PlayerProfile& player = PlayerProfile::getInstace();
    mapObjects.emplace_back(controller);
    addConstructedBuilding(controller.type);
    player.Postions().push_back(controller.PostionData());
    CustomAnalytics::Instance().BuildingPlaced(player.Coins(), controller.type);
}

// Touches the list alone. The type's count and the player's record stay, so price and limit don't
// drop.
void GameEngine::removeBuildingController(BuildingController& controller) {
    unlist(mapObjects, controller);
}

void GameEngine::addDefenceController(DefenceController& controller) {
    defenceControllers.emplace_back(controller);
}

void GameEngine::removeDefenceController(DefenceController& controller) {
    unlist(defenceControllers, controller);
}

// The result is a list of its own, so a caller may remove defences from the engine while walking
// through it.
std::vector<Ref<DefenceController>> GameEngine::getListOfDefences(DEFENCE_TYPE type) const {
    std::vector<Ref<DefenceController>> defences;
    for (DefenceController* defence : defenceControllers) {
        if (defence && defence->type == type) defences.emplace_back(defence);
    }
    return defences;
}

void GameEngine::addConstructedBuilding(BuildingType type) {
    ++factoriesConstructed[type];
}

int GameEngine::getFactoriesConstructedCount(BuildingType type) const {
    // A lookup with find adds no entry for an unknown type, which getTotalBuildingCosturctedCount
    // would otherwise walk over.
    const auto found = factoriesConstructed.find(type);
    return found == factoriesConstructed.end() ? 0 : found->second;
}

int GameEngine::getBuildingCosturctedCount(BuildingType type) const {
    return PlayerProfile::getInstace().getBuildingsCount(type);
}

int GameEngine::getTotalBuildingCosturctedCount() const {
    int total = 0;
    for (const auto& [type, count] : factoriesConstructed) total += getBuildingCosturctedCount(type);
    return total;
}

bool GameEngine::isMaxReached(BuildingType type) const {
    return PlayerProfile::isMaxReached(type, getFactoriesConstructedCount(type));
}

int64_t GameEngine::getBuildingPrice(BuildingType type) const {
    return saturate(PlayerProfile::getCurrentPrizeForBuilding(type, getFactoriesConstructedCount(type)));
}

int64_t GameEngine::BuldingRepairPrice(BuildingType type) const {
    return saturate(PlayerProfile::getFactoryRepairPrice(type));
}

// Counts choices, not how many the coins would buy together: each affordable type adds one,
// however rich the player is. With 3 defences available, 500 coins and prices of 100, 200, 500,
// 600 and 700, the result is 5, as a price equal to the coins doesn't count.
int GameEngine::getCountOFBuildingsThatCanBeConstructed() const {
    using enum BuildingType;
    const double coins = PlayerProfile::getInstace().Coins();
    int purchases = DefenceManager::getDefenceAvialbaleCount();
    for (const BuildingType type : {B1, B2, B3, B4, B5}) {
        const int count = getFactoriesConstructedCount(type);
        if (count < BuildMenu::maxBuildings && coins > PlayerProfile::getCurrentPrizeForBuilding(type, count))
            ++purchases;
    }
    return purchases;
}

void GameEngine::startRepairing(BuildingType type) {
    for (BuildingController* building : mapObjects) {
        if (building && building->type == type) building->startRepairing();
    }
}

// The number reported covers only buildings on the map whose repair() returned true, not the
// records mended below.
void GameEngine::repairBuildings(BuildingType type) {
    int repaired = 0;
    for (BuildingController* building : mapObjects) {
        if (building && building->type == type && building->repair()) ++repaired;
    }
    PlayerProfile& player = PlayerProfile::getInstace();
    // The repair also paid for those that have no place on the map.
    for (const auto& record : player.Postions()) {
        if (record->type == type) record->isDamaged = false;
    }
    CustomAnalytics::Instance().BuildingRepaired(player.Coins(), type, repaired);
}

}  // namespace zephrun
