#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/game/DriverProcess.h"

using namespace support;

namespace {

TEST(Restart, TheVillageStandsAsItWasLeft) {
    const TempFolder folder;
    // A new building is put in the middle of the view.
    const auto holdsABuildingAt = [](DriverProcess& game, const std::string& point) {
        game.run("press " + point);
        game.run("wait 1");
        return game.canTap("Confirm");
    };
    platform::Json left;
    {
        DriverProcess game(folder.path(), {}, {"--fixture", R"({"buildings":0})"});
        game.tapWhenReady("Build");
        game.tapWhenReady("Buy B1");
        game.tapWhenReady("Confirm");
        game.run("wait 3");
        left = game.look();
        ASSERT_EQ(left["stars"].asInt(), 1);
        game.quit();
    }
    DriverProcess game(folder.path());
    game.run("wait 8");
    EXPECT_EQ(game.look()["stars"], left["stars"]);
    EXPECT_EQ(game.look()["coins"], left["coins"]);
    EXPECT_TRUE(holdsABuildingAt(game, "640 345"));
}

}  // namespace
