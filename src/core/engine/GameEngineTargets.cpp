/*
 * Answers questions about the buildings on the map without changing them. Small tests decide
 * whether a building qualifies, and allThat and nearestThat run such a test over mapObjects. Each
 * test copes with an empty entry, so the list can be passed as it is.
 */
#include <limits>

#include "attack/objective/ObjectiveHandler.h"
#include "core/engine/GameEngine.h"
#include "core/util/Util.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

using Buildings = std::vector<Ref<BuildingController>>;

bool stands(const BuildingController* building) {
    return building && building->PostionData() && !building->isRuined();
}

// Narrower than stands: the objective must also still accept the type. Counting and searching by
// kind leave the objective out.
bool isStandingTarget(const BuildingController* building) {
    return stands(building) && ObjectiveHandler::isTargetAvailable(building->type);
}

auto standsOfKind(BuildingType kind) {
    return [kind](const BuildingController* building) { return stands(building) && building->type == kind; };
}

// Judges by the object's position alone, and a ruin passes too.
bool isOnScreen(const BuildingController* building) {
    return building && Util::isOnScreen(building->object().position());
}

// Clearing a vector keeps its storage, so a list moved in as found is refilled without a new
// allocation if it is large enough.
template <class Test>
Buildings allThat(const Buildings& buildings, Test test, Buildings found = {}) {
    found.clear();
    found.reserve(buildings.size());
    std::copy_if(buildings.begin(), buildings.end(), std::back_inserter(found), test);
    return found;
}

// Returns null if nothing passes. The strict comparison keeps the earlier of two equals: distances
// 5, 3 and 3 give the second building.
template <class Test>
BuildingController* nearestThat(const Buildings& buildings, Vec2 position, Test test) {
    BuildingController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (BuildingController* building : buildings) {
        if (!test(building)) continue;
        const float distance = glm::distance(position, building->object().position());
        if (distance < best) {
            best = distance;
            nearest = building;
        }
    }
    return nearest;
}

}  // namespace

// The contents of spare are dropped; a caller that asks often can hand back its last result to
// reuse the memory.
Buildings GameEngine::getBuildingsOnScreen(Buildings spare) const {
    return allThat(mapObjects, isOnScreen, std::move(spare));
}

Buildings GameEngine::getListOfAllTargets(bool considerOnScreen) const {
    return allThat(mapObjects, [=](const BuildingController* building) {
        return isStandingTarget(building) && (!considerOnScreen || isOnScreen(building));
    });
}

bool GameEngine::isBuildingAvailale(BuildingType kind) const {
    return countOfRemainingBuildings(kind) > 0;
}

int GameEngine::countOfRemainingBuildings(BuildingType kind) const {
    return static_cast<int>(std::count_if(mapObjects.begin(), mapObjects.end(), standsOfKind(kind)));
}

BuildingController* GameEngine::getBuildingNearestOfType(BuildingType kind, Vec2 position) const {
    return nearestThat(mapObjects, position, standsOfKind(kind));
}

BuildingController* GameEngine::getBuildingNearest(Vec2 position) const {
    return nearestThat(mapObjects, position, isStandingTarget);
}

}  // namespace zephrun
