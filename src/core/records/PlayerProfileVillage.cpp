/*
 * Keeps the player's village figures and applies what others did to it. Building counts are worked
 * out from the placement list on each call, and prices come from tables looked up by building
 * type. Attack reports mark placements as damaged and may take coins; the revenge log keeps one
 * entry per attacker, newest additions first. Placements are shared records, so a change to one is
 * seen by whoever else holds it.
 */
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/records/ProfileReading.h"
#include "core/sound/SoundManager.h"
#include "core/util/Util.h"
#include "protocol/PlacementKeys.h"

namespace zephrun {

bool PlayerProfile::isMaxReached(BuildingType type, int currentBuildingCount) {
    const FactoryPrizes* kind = entryForKind(factoryPrizes, type);
    // A type without a prize entry counts as full. With three prizes, counts 0 to 2 leave room and
    // 3 is the maximum.
    return !kind || currentBuildingCount >= std::ssize(kind->factoryprizes);
}

double PlayerProfile::getCurrentPrizeForBuilding(BuildingType type, int currentBuildingCount) {
    const FactoryPrizes* kind = entryForKind(factoryPrizes, type);
    if (!kind) return 0;
    // Past the end the last prize holds: with three prizes, a count of 5 reads index 2.
    return kind->factoryprizes[std::min<size_t>(currentBuildingCount, kind->factoryprizes.size() - 1)];
}

double PlayerProfile::getFactoryRepairPrice(BuildingType type) {
    const double* price = entryForKind(factoryRepairPrizes, type);
    return price ? *price : 0;
}

Json PlayerProfile::getPostionsJson() const {
    return writePostions(postions);
}

int PlayerProfile::getCountOfBuildingAvailableToDestroy() const {
    return countUndamaged(postions);
}

int PlayerProfile::getBuildingsCount(BuildingType type) const {
    // Four placed buildings of a type with one in ruins give 3.
    return repairedPostionsCount(type) - getBuildingsToBeRepairedCount(type);
}

bool PlayerProfile::isBuildingNeedsTobeRepaired(BuildingType type) const {
    return getBuildingsToBeRepairedCount(type) > 0;
}

int PlayerProfile::getBuildingsToBeRepairedCount(BuildingType type) const {
    const auto isRuin = [type](const auto& postion) { return postion->type == type && postion->isDamaged; };
    return static_cast<int>(std::ranges::count_if(postions, isRuin));
}

int PlayerProfile::repairedPostionsCount(BuildingType type) const {
    // Counts ruins too, which is the number there would be once all of them are repaired.
    return static_cast<int>(std::ranges::count(postions, type, &Postion::type));
}

Json PlayerProfile::repairedPostionsJson(BuildingType type) const {
    // The list holds shared pointers, so clearing the flag on a plain copy of it would repair the
    // live village as well.
    const PostionList repaired = Util::DeepCopy(postions);
    for (const auto& postion : repaired) {
        if (postion->type == type) postion->isDamaged = false;
    }
    return writePostions(repaired);
}

void PlayerProfile::setNotificationData(std::string_view positionsJson, int64_t coinsLooted) {
    // Parsed before anything changes, so a malformed report throws with village and coins
    // untouched. An empty text marks no damage, but the coins are still handled.
    const Json reported = parseReportedPostions(positionsJson);
    // Only the damage: the player may have moved a building since, and an attack repairs none.
    for (size_t i = 0; i < std::min(postions.size(), reported.items().size()); ++i) {
        // Records are paired by index, so both lists must be in the same order. With five placed
        // and three reported, the last two stay as they are.
        postions[i]->isDamaged |= reported[i][PlacementKeys::IsDamaged].asBool();
    }

    // A report can only take coins, never give them.
    const double lost = std::max(0.0, static_cast<double>(coinsLooted));
    if (coins >= lost) {
        UIHandler::Instance().evaluateCoins(-lost, true, "attackNotifcation");
        SoundManager::Play(SOUND::SOUND_COIN_COLLECT);
    }
    GameEngine::Instance().updateBuildingAnimatorsFromNotification();
    UIHandler::Instance().setCountOfBuildMenu();
}

void PlayerProfile::addRevengeLog(const RevengeLog& log) {
    constexpr size_t MaxEntries = 10;
    visitedRevengeLogs = false;
    const auto known = std::ranges::find(revengeLogs, log.UserId(), &RevengeLog::UserId);
    if (known == revengeLogs.end()) {
        // Dropping the last entry before inserting at the front holds the list at ten.
        if (revengeLogs.size() >= MaxEntries) revengeLogs.pop_back();
        revengeLogs.insert(revengeLogs.begin(), std::make_shared<RevengeLog>(log));
        return;
    }

    RevengeLog& entry = **known;
    // A raid is the graver news, and outlasts a later attack.
    if (entry.IsRaid() && !log.IsRaid()) return;
    // The entry is rewritten where it stands and does not move to the front.
    entry.setIsRaid(log.IsRaid());
    // A new attack can be avenged again, even if the previous one was.
    entry.setIsRevengeTaken(false);
    entry.setTime(log.Time());
    entry.setIsDeviceTimeAdded(log.isDeviceTimeAdded());
    entry.setCoins(log.Coins());
}

int PlayerProfile::getRevengeLogsCount() {
    // Once visited, the count stays 0 until addRevengeLog clears the flag; then the whole list
    // counts, not just the new entry.
    return visitedRevengeLogs ? 0 : static_cast<int>(revengeLogs.size());
}

}  // namespace zephrun
