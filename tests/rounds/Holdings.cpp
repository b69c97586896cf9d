/*
 * Reads the player's progress and goods as a JSON object of whole numbers, either from the game in
 * this process or from a second one started on a copy of its data.
 */
#include "rounds/Holdings.h"

#include <filesystem>

#include "support/TempFolder.h"
#include "support/game/Driver.h"
#include "support/game/DriverProcess.h"

namespace rounds {

using namespace support;

namespace {

/// From the driver's view of the game.
Json holdingsIn(const Json& look) {
    Json holdings;
    for (const char* key :
         {"userId", "tutorialStep", "level", "coins", "energies", "stars", "defences", "placedDefences", "matches"}) {
        holdings.set(key, look[key].asInt64());
    }
    return holdings;
}

}  // namespace

Json holdingsNow() {
    Json look;
    describeGame(look);
    return holdingsIn(look);
}

// Keys that were not taken keep their amounts: 500 coins less 120 leaves 380, and the level stays.
Json minus(Json holdings, const Json& taken) {
    for (const auto& [key, amount] : taken.members()) holdings.set(key, holdings[key].asInt64() - amount.asInt64());
    return holdings;
}

Json holdingsAfterRestart(const std::string& dataFolder) {
    // This process holds the folder's lock to its end.
    const TempFolder copy;
    std::filesystem::copy(dataFolder, copy.path(), std::filesystem::copy_options::recursive);
    DriverProcess game(copy.path());
    game.run("wait 6");
    const Json look = game.look();
    // Quitting comes last in the condition, so it is tried just when the map is up and offers no
    // retry. The look was taken before, so it can still be read after the process has ended.
    if (look["scene"].asString() != "MapScene" || game.canTap("Retry") || game.quit() != 0) {
        throw std::runtime_error("the restart failed: " + look.dump());
    }
    return holdingsIn(look);
}

}  // namespace rounds
