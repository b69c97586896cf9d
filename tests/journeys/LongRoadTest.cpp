/*
 * Plays from the first launch to the last village, finishing one level after another. Each round
 * checks the level on arrival and where its assets came from, finishes the village, checks the
 * stars and moves on. An extra attack at the end shows that the last level stays.
 */
#include "core/text/StringConstants.h"
#include "platform/storage/BundleCache.h"
#include "support/game/Autopilot.h"
#include "support/game/GameTest.h"
#include "village/levels/LoadAssetBundle.h"

using namespace support;

namespace {

constexpr int Levels = 15, BuiltInLevels = 5, StarsALevel = 25;

bool isDownloaded(int level) {
    return BundleCache::has(LoadAssetBundle::SERVER_PATH_1 + "xp" + std::to_string(level),
                            LoadAssetBundle::getKeyHashForAssetBundle(level));
}

/// Some 250 attacks, so ./test leaves it out: `ctest --test-dir build -R LongRoad` plays it.
using LongRoad = GameTest;

TEST_F(LongRoad, LeadsFromTheFirstLaunchThroughEveryLevel) {
    Autopilot::playTutorial(game);
    for (int level = 1; level <= Levels; ++level) {
        ASSERT_EQ(game.look()["level"].asInt(), level);
        // Levels 1 to 5 must not be in the download cache, while 6 to 15 must be there on arrival.
        EXPECT_EQ(isDownloaded(level), level > BuiltInLevels) << "level " << level;
        Autopilot::finishVillage(game);
        // Stars add up over the levels: 75 after level 3, 375 after level 15.
        EXPECT_EQ(game.look()["stars"].asInt(), level * StarsALevel);
        EXPECT_EQ(game.shows(StringConstants::MapsCompletedMessege), level == Levels) << "level " << level;
        Autopilot::moveOn(game);
    }

    // The last village stays, and attacks go on.
    Autopilot::playAttack(game);
    EXPECT_EQ(game.look()["level"].asInt(), Levels);
}

}  // namespace
