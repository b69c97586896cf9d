/*
 * Plays a new player through the tutorial and the first level on autopilot, then checks level,
 * stars and match count from a single look.
 */
#include "support/game/Autopilot.h"
#include "support/game/GameTest.h"

using namespace support;

namespace {

using FirstLevel = GameTest;

TEST_F(FirstLevel, ANewPlayerFinishesItInTenToTwentyAttacks) {
    Autopilot::playTutorial(game);
    Autopilot::playLevel(game);

    const Json seen = game.look();
    EXPECT_EQ(seen["level"].asInt(), 2);
    EXPECT_EQ(seen["stars"].asInt(), 25);
    EXPECT_GE(seen["matches"].asInt(), 10);
    EXPECT_LE(seen["matches"].asInt(), 20);
}

}  // namespace
