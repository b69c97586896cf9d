/*
 * Checks the grid by itself: converting world points to cells, reading map data into cell flags,
 * searching for free room and ordering pieces by depth. No game is started. The grid is a single
 * shared object that keeps its state between tests, so each test that uses it loads map data
 * first.
 */
#include "VillageTest.h"
#include "village/grid/Depth.h"

using namespace support;

namespace {

/// The grid alone, with map data of the test's own.
class BareGrid : public testing::Test {
protected:
    void load(const char* mapData) {
        // The data has to be in place before the grid is created, because that step turns it into
        // cell flags.
        Grid::MapData = Json::parse(mapData).value();
        grid.CreateIsoGrid();
    }

    Grid& grid = Grid::Instance();
};

TEST_F(BareGrid, WorldPointsMapToTheirCellsAndToNoneOutside) {
    load("{}");
    for (const Cell cell : {Cell{0, 0}, {1, 0}, {12, 70}, {89, 89}}) {
        EXPECT_EQ(grid.NodeFromWorldPointToIsoPoint(grid.GetNode(cell)->position + Vec2(0.3f, 0.1f))->Id(), cell);
    }
    EXPECT_LT(glm::distance(grid.GetNode(1, 0)->position, Vec2(0.805f, 0.405f)), 1e-5);
    // Just below the first cell, beyond the far end, and so far off that the cell index would not
    // fit an int; the range must be checked before converting.
    for (const Vec2 outside : {Vec2(0, -0.5f), Vec2(0, 73), Vec2(1e30f, 0)}) {
        EXPECT_FALSE(grid.NodeFromWorldPointToIsoPoint(outside));
    }
}

TEST_F(BareGrid, NewMapDataReplacesEveryFlagButThoseOfAMalformedCell) {
    load(R"({"1,1":{"U":1,"CM":1},"2,2":{"U":1,"CM":1},"3,3":{"U":1,"CM":1}})");
    // Cell 1,1 is missing and is reset; 2,2 is no object and keeps its old flags; a U of 2 reads
    // as 0, and so does a missing CM. Keys off the grid or without two numbers are ignored.
    load(R"({"2,2":7,"3,3":{"U":2,"CM":1},"4,4":{"U":1},"900,4":{"U":1},"x":{"U":1}})");
    const auto flags = [this](int i) { return grid.GetNode(i, i)->getJson().dump(); };
    EXPECT_EQ(flags(1), R"({"U":0,"CM":0})");
    EXPECT_EQ(flags(2), R"({"U":1,"CM":1})");
    EXPECT_EQ(flags(3), R"({"U":0,"CM":1})");
    EXPECT_EQ(flags(4), R"({"U":1,"CM":0})");
}

TEST_F(BareGrid, TheSearchFindsTheLastSpotOfAFullMapAndThenNone) {
    load("{}");
    // The opened strip runs over the last row, which leaves a single 2 by 2 spot. Even a random
    // search then has one right answer, and three rows fit nowhere.
    Util::writeCollisionCell(88, 3, 5, 2, true);
    EXPECT_EQ(Util::getRandomAvaliablePoint(2, 2, false), (Cell{88, 3}));
    EXPECT_EQ(Util::getItemValidPosionAroundItem(2, 2, 86, 4), (Cell{88, 3}));
    EXPECT_TRUE(Util::getRandomAvaliablePoint(3, 2, false).isNone());
    EXPECT_TRUE(Util::getDistancedPoint(BuildingType::B1, 3, 3, 10, true, {}).isNone());
}

TEST(Depth, WhatStandsInFrontIsDrawnLaterAnywhereOnTheMap) {
    for (const Cell house : {Cell{45, 45}, {20, 70}, {70, 20}}) {
        // Lower rows and columns are nearer to the viewer and get the higher order. Cells along
        // the four sides must differ from the house by more than 15, also far from the diagonal.
        const int order = Depth::sortingOrder(house.row, house.col, 4, 4);
        for (int along = 0; along < 4; ++along) {
            EXPECT_GT(Depth::sortingOrder(house.row + along, house.col - 1), order + 15);
            EXPECT_GT(Depth::sortingOrder(house.row - 1, house.col + along), order + 15);
            EXPECT_LT(Depth::sortingOrder(house.row + along, house.col + 4), order - 15);
            EXPECT_LT(Depth::sortingOrder(house.row + 4, house.col + along), order - 15);
        }
    }
}

}  // namespace
