/*
 * Edits a village with buildings and one defence of each kind, closes the game, and lets a
 * separate process open the same folder. Nothing held in this process's memory can help there, so
 * the map it describes comes from what was stored.
 */
#include "VillageTest.h"
#include "support/game/DriverProcess.h"

using namespace support;

namespace {

using Restart = VillageTest;

TEST_F(Restart, TheVillageStandsAsItWasLeft) {
    Json stock = Json::array();
    // Counts through the enum, so its values must run from 0 without gaps.
    for (int kind = 0; kind < DefenceTypeCount; ++kind) stock.push(defenceRecord(static_cast<DEFENCE_TYPE>(kind)));
    reachVillage(game, {.buildings = 2, .damaged = 1, .defences = stock});

    drag(*engine().mapObjects.at(1), freeSpot(4));
    editBar("Confirm");
    drag(buy(oblongKind()), freeSpot(4));
    editBar("Flip");
    editBar("Confirm");
    for (int kind = 0; kind < DefenceTypeCount; ++kind) {
        buy(std::string(enumName(static_cast<DEFENCE_TYPE>(kind))), "Defence");
        editBar("Flip");
        editBar("Confirm");
    }
    game.back();
    game.wait(1s);
    const MapPiece& wall = *engine().getListOfDefences(DEFENCE_TYPE::NON_CROSSABBLE_WALLS).at(0);
    drag(wall, freeSpot(2));
    editBar("Confirm");

    // Taken before the last, unconfirmed move. The dumps are compared as text, so the order of the
    // pieces has to survive too.
    const Json pieces = describeMap(), left = game.look();
    ASSERT_EQ(pieces.size(), 3u + DefenceTypeCount);
    ASSERT_TRUE(pieces[2]["mirrored"].asBool());
    // What is not confirmed is not kept.
    drag(wall, freeSpot(2));
    editBar("Flip");
    closeGame();

    DriverProcess again(folder.path());
    again.run("wait 8");
    EXPECT_EQ(again.run("map")["pieces"].dump(), pieces.dump());
    for (const char* key : {"userId", "stars", "coins"}) EXPECT_EQ(again.look()[key], left[key]) << key;
}

}  // namespace
