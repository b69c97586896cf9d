/*
 * Buys, drags, flips, confirms and cancels map pieces through the game's own controls, then
 * compares the pieces, the grid cells and the saved records. A piece in hand is provisional:
 * Confirm writes its place to the record and the cells, while Cancel returns it to its last
 * confirmed state, or removes it if it was just bought. Rebuilding the village from the records,
 * or asking the server again, shows what was really kept.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include "VillageTest.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "village/editing/FootprintTiles.h"
#include "village/levels/LoadAssetBundle.h"

using namespace support;
using enum DEFENCE_TYPE;
using testing::IsEmpty;

namespace {

class Editing : public VillageTest {
protected:
    // Puts the pieces up again from the stored records, so a test can tell what is recorded from
    // what merely stands on the map. Look pieces up again afterwards instead of using earlier
    // references.
    static void rebuildVillage() { LoadAssetBundle::Instance().loadAssetBundle(1, State::State_Go_To_Main_Menu); }
};

TEST_F(Editing, ABoughtBuildingIsPaidAndSavedOnlyWhenConfirmedOnFreeCells) {
    ApiPlayer server = reachVillage(game, {.coins = 500'000, .buildings = 1});
    const int64_t price = engine().getBuildingPrice(BuildingType::B2);
    // Held as a Ref because the cancel destroys the piece; the Ref then turns false, where a plain
    // reference would dangle.
    const Ref<MapPiece> cancelled = buy("B2");
    editBar("Cancel");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(game.look()["coins"].asInt(), 500'000);

    const MapPiece& house = buy("B2");
    // Dropped onto the cell of the building that stands already. The footprint is then marked with
    // one tile per cell, width times height, and Confirm must leave the piece in hand.
    drag(house, engine().mapObjects.front()->Node()->Id());
    EXPECT_EQ(house.baseTiles->tiles.size(), static_cast<size_t>(house.width * house.height));
    EXPECT_EQ(house.baseTiles->tiles.front().color, engine().NotAvailableCellColor);
    editBar("Confirm");
    ASSERT_TRUE(GameEngine::isInEditMode());

    const Cell spot = freeSpot(4);
    drag(house, spot);
    EXPECT_TRUE(house.baseTiles->tiles.empty());
    editBar("Confirm");
    EXPECT_FALSE(GameEngine::isInEditMode());
    EXPECT_FALSE(isFree(spot));
    EXPECT_EQ(game.look()["stars"].asInt(), 2);
    // The price rises with the number owned. The saved coins below are therefore compared with the
    // price read before the purchase.
    EXPECT_GT(engine().getBuildingPrice(BuildingType::B2), price);

    const Json saved = server.start();
    // Index 1 is the bought house, as the fixture's own building is at 0. The cancelled purchase
    // has left no record between them.
    EXPECT_EQ(saved["Coins"].asInt64(), 500'000 - price);
    EXPECT_EQ(saved["positions"][1]["row"].asInt(), spot.row);
    EXPECT_EQ(saved["positions"][1]["col"].asInt(), spot.col);
}

TEST_F(Editing, AFlippedOblongBuildingKeepsItsMirroredCellsAndACancelUndoesMovesAndFlips) {
    reachVillage(game, {.buildings = 0});
    const MapPiece& bought = buy(oblongKind());
    // Read before the flip. Mirrored, the piece covers `rows` by `cols` cells: with 3 and 2, the
    // cell at +2,+1 is taken and the one at +1,+2 is free. A square piece could not tell the two
    // apart, hence the oblong kind.
    const int rows = bought.height, cols = bought.width;
    // Room for the longer side both ways, so that either orientation fits.
    const Cell home = freeSpot(std::max(rows, cols));
    drag(bought, home);
    editBar("Flip");
    editBar("Confirm");
    const auto standsMirroredAtHome = [&] {
        // Looked up on each call, because the rebuild between the two checks puts up the pieces
        // anew.
        const BuildingController& house = *engine().mapObjects.at(0);
        return house.Node()->Id() == home && house.object().scale().x == -1 &&
               !isFree({home.row + rows - 1, home.col + cols - 1}) &&
               isFree({home.row + cols - 1, home.col + rows - 1});
    };
    EXPECT_TRUE(standsMirroredAtHome());
    rebuildVillage();
    game.wait(2s);
    EXPECT_TRUE(standsMirroredAtHome());

    const MapPiece& house = *engine().mapObjects.at(0);
    drag(house, {home.row + 3, home.col});
    EXPECT_TRUE(isFree(home));
    // Two drags and a flip lie before one Cancel, which must go back to the confirmed state: at
    // home and still mirrored, not merely one step back.
    editBar("Flip");
    drag(house, {home.row, home.col + 3});
    editBar("Cancel");
    EXPECT_TRUE(standsMirroredAtHome());
}

TEST_F(Editing, NeitherATapNorAPanPicksABuildingUpAndOneLeftAtTheShoreIsLetGo) {
    reachVillage(game);
    const MapPiece& house = *engine().mapObjects.at(0);
    const Vec2 grip = pixelOf(house.Node()->Id());
    game.tap(grip);
    game.wait(1s);
    game.press(grip);
    // The finger leaves its place before the hold time is over. That makes it a pan, and resting
    // for a second afterwards must not lift the building.
    game.move(grip + Vec2(60, 0));
    game.wait(1s);
    game.release();
    ASSERT_FALSE(GameEngine::isInEditMode());

    // The pan has shifted the map, so the pixel is worked out again. This time the finger rests
    // for 0.6 seconds, which lifts the house.
    game.press(pixelOf(house.Node()->Id()));
    game.wait(0.6s);
    // Steps of 10 pixels take the finger to the left edge of the window, where it stays pressed
    // while the view goes on moving.
    for (int x = 640; x > 0; x -= 10) game.move({x, 360});
    game.wait(5s);
    EXPECT_TRUE(house.Node()->CanMoveTornado);
    EXPECT_LT(camera().view().min.x, -25) << "the camera follows";
    game.release();
    EXPECT_FALSE(house.IsInDragMode());
    // Releasing ends the drag but not the editing; the piece still waits for Confirm or Cancel.
    EXPECT_TRUE(GameEngine::isInEditMode());
}

TEST_F(Editing, RepairingAKindRaisesItsRuinsAndTheirStars) {
    ApiPlayer server = reachVillage(game, {.coins = 500'000, .buildings = 6, .damaged = 6});
    const BuildingController& house = *engine().mapObjects.at(0);
    // Taken before the repair, to compare with the sprite afterwards. The house is the first B1;
    // the sixth building is the other, hence two stars and twice the price.
    const Sprite ruin = house.spriteSortingData.front().sprite->sprite;
    game.tap("Build");
    game.tapWhenReady("Buy B1");
    game.wait(4s);
    EXPECT_NE(house.spriteSortingData.front().sprite->sprite, ruin);
    EXPECT_EQ(game.look()["stars"].asInt(), 2);
    EXPECT_EQ(game.look()["coins"].asInt(), 500'000 - 2 * engine().BuldingRepairPrice(BuildingType::B1));
    EXPECT_EQ(countUndamaged(readPostions(server.start()["positions"])), 2);
}

TEST_F(Editing, WallsJoinAndAMovedWallGivesItsCellsBack) {
    const Json walls = Json::array({defenceRecord(NON_CROSSABBLE_WALLS), defenceRecord(NON_CROSSABBLE_WALLS)});
    ApiPlayer server = reachVillage(game, {.buildings = 0, .defences = walls});
    const auto shows = [](const MapPiece& wall, int shape) {
        // A wall's sprite depends on its neighbours, so setting down or moving one wall can change
        // the sprite of another.
        return wall.spriteSortingData.front().sprite->sprite == sprite("defence/wall-" + std::to_string(shape));
    };
    const Cell spot = freeSpot(5);
    const MapPiece& first = buy("NON_CROSSABBLE_WALLS", "Defence");
    drag(first, spot);
    editBar("Flip");
    EXPECT_TRUE(shows(first, 15));
    editBar("Confirm");
    EXPECT_EQ(game.look()["page"].asString(), "BuildingMenu");

    const MapPiece& second = buy("NON_CROSSABBLE_WALLS", "Defence");
    // A wall covers 2 by 2 cells, so one placed two rows on touches the first.
    drag(second, {spot.row + 2, spot.col});
    editBar("Confirm");
    // Confirming a bought defence leads back to the menu, which has to be closed before a piece on
    // the map can be dragged.
    game.back();
    game.wait(1s);
    EXPECT_TRUE(shows(first, 4));
    EXPECT_TRUE(shows(second, 2));

    // The second wall now has its neighbour two columns on instead of two rows back, so both
    // sprites change, and the four cells the first wall stood on must open again.
    drag(first, {spot.row + 2, spot.col + 2});
    editBar("Confirm");
    EXPECT_TRUE(shows(first, 1));
    EXPECT_TRUE(shows(second, 3));
    EXPECT_TRUE(isFree(spot, 2, 2));
    EXPECT_TRUE(Grid::Instance().GetNode(spot)->CanMoveTornado);

    drag(first, spot);
    editBar("Cancel");
    EXPECT_EQ(first.Node()->Id(), (Cell{spot.row + 2, spot.col + 2}));
    // After the cancel the cell must be shut in both respects again, for placing and for the
    // tornado. Clearing the old cells on pick-up is not enough; they have to be claimed back.
    EXPECT_FALSE(first.Node()->isUsable || first.Node()->CanMoveTornado);
    EXPECT_EQ(server.start()["defenceData"]["defenceElements"], DefenceManager::getJson()["defenceElements"]);
}

/// A defence of each kind that is picked up, carried twice and put back, or bought and given back.
class CancelledMove : public VillageTest, public testing::WithParamInterface<DEFENCE_TYPE> {
protected:
    using CellFlags = std::vector<std::pair<bool, bool>>;

    /// Whether each cell is free for placing and open to the tornado, row by row.
    static CellFlags cellFlags() {
        CellFlags flags;
        for (int row = 0; row < Grid::gridSizeX; ++row) {
            for (int col = 0; col < Grid::gridSizeY; ++col) {
                const ANode& cell = *Grid::Instance().GetNode(row, col);
                flags.emplace_back(cell.isUsable, cell.CanMoveTornado);
            }
        }
        return flags;
    }

    /// The cells whose flags are no longer those given, as "row,column".
    static std::vector<std::string> changedSince(const CellFlags& before) {
        const CellFlags now = cellFlags();
        std::vector<std::string> changed;
        for (size_t i = 0; i < now.size(); ++i) {
            // The flags were collected row by row with gridSizeY entries to a row, so dividing by
            // it gives the row and the remainder the column: index gridSizeY + 2 is "1,2".
            if (now[i] != before[i]) changed.push_back(fmt::format("{},{}", i / Grid::gridSizeY, i % Grid::gridSizeY));
        }
        return changed;
    }

    /// A placed chopper refuses the hold, and then there is nothing to cancel.
    void carryAndCancel(const MapPiece& piece, std::initializer_list<Cell> stops) {
        for (const Cell stop : stops) drag(piece, stop);
        if (GameEngine::isInEditMode()) editBar("Cancel");
    }
};

TEST_P(CancelledMove, PutsEveryCellBackAsItWas) {
    // Room for the one that stands and the one that is bought.
    DefenceManager::FLYING_CHOPPER_LIMIT = 2;
    const Cell standing{44, 44};
    // The first record is placed at the standing cell, the second has no cell and is the one in
    // stock.
    const Json defences = Json::array({defenceRecord(GetParam(), standing), defenceRecord(GetParam())});
    reachVillage(game, {.buildings = 0, .defences = defences});
    // The three cells lie within one free square of nine, three apart, so a piece of up to six
    // cells a side fits at each of them.
    const Cell a = freeSpot(9), b{a.row + 3, a.col}, c{a.row, a.col + 3};
    const auto untouched = cellFlags();

    const Ref<MapPiece> given = buy(std::string(enumName(GetParam())), "Defence");
    drag(*given, a);
    editBar("Cancel");
    EXPECT_FALSE(given);
    EXPECT_THAT(changedSince(untouched), IsEmpty()) << "a cancelled purchase";

    const MapPiece& old = *engine().defenceControllers.at(0);
    // Two stops before the cancel: cells marked at the first must be released as well, not just
    // those under the piece when Cancel is tapped.
    carryAndCancel(old, {a, b});
    EXPECT_EQ(old.Node()->Id(), standing);
    EXPECT_THAT(changedSince(untouched), IsEmpty()) << "a move of one that stood there before";

    const MapPiece& bought = buy(std::string(enumName(GetParam())), "Defence");
    drag(bought, a);
    editBar("Confirm");
    game.back();
    game.wait(1s);
    // A new reference state, since the confirmed piece now holds cells of its own. The cancel
    // below must lead back to this one, not to the state before the purchase.
    const auto confirmed = cellFlags();
    carryAndCancel(bought, {b, c});
    EXPECT_EQ(bought.Node()->Id(), a);
    EXPECT_THAT(changedSince(confirmed), IsEmpty()) << "a move of one confirmed just now";
}

// Kinds are listed by hand, so a new one has to be added here to be covered. The enumerator's name
// becomes part of the test name and tells which kind failed.
INSTANTIATE_TEST_SUITE_P(EveryKind, CancelledMove,
                         testing::Values(IMMIDIET_BOMBING, FLYING_CHOPPER, CHASING_BALLONS, NON_CROSSABBLE_WALLS,
                                         EMPTY_CHEST, TESLA),
                         [](const auto& kind) { return std::string(enumName(kind.param)); });

TEST_F(Editing, ATeslaIsInActionFromItsConfirmationUntilItsHoursRunOut) {
    reachVillage(game, {.defences = Json::array({defenceRecord(TESLA)})});
    buy("TESLA", "Defence");
    // Writes a position into the record while the purchase is still open. The cancel has to wipe
    // it, or reading the stock back would take the element for a placed one.
    DefenceManager::defenceElements.at(0)->setPostion(40, 40, 2, 2, true);
    editBar("Cancel");
    DefenceManager::setJson(DefenceManager::getJson());
    ASSERT_EQ(DefenceManager::getDefenceAvialbaleCount(), 1) << "a cancelled one came back as placed";

    const Ref<MapPiece> tesla = buy("TESLA", "Defence");
    editBar("Confirm");
    game.back();
    game.wait(1s);
    // The tesla's 24 hours start with the confirmation, so a second later it already shows a
    // minute less.
    EXPECT_EQ(engine().defenceControllers.at(0)->remainingTimeText->text(), "23h:59m");

    game.away(24h);
    game.wait(1s);
    // The piece itself still exists when its time is up, but it is no longer among the active
    // defences. After the rebuild its record is gone too.
    EXPECT_TRUE(tesla);
    EXPECT_TRUE(engine().defenceControllers.empty());
    rebuildVillage();
    EXPECT_TRUE(DefenceManager::defenceElements.empty());
}

TEST_F(Editing, RecordsThatFitNoMapAreLeftOffItAndKept) {
    reachVillage(game);
    PostionList& placements = PlayerProfile::getInstace().Postions();
    // The row still fits a 32-bit int, but twice its value does not, so it has to be rejected
    // before any arithmetic on it. The other records fail by an unknown type or by cells off the
    // grid.
    placements.push_back(std::make_shared<Postion>(Postion{.type = BuildingType::B2, .col = 5, .row = 2'000'000'000}));
    placements.push_back(
        std::make_shared<Postion>(Postion{.type = static_cast<BuildingType>(99), .col = 40, .row = 40}));
    Json unknown = defenceRecord(IMMIDIET_BOMBING, {40, 40});
    unknown.set("type", 17);
    const Json defences = Json::array({unknown, defenceRecord(NON_CROSSABBLE_WALLS, {-7, 400})});
    DefenceManager::setJson(Json::object({{"defenceElements", defences}}));

    rebuildVillage();
    game.wait(1s);
    EXPECT_EQ(engine().mapObjects.size(), 1u);
    EXPECT_TRUE(engine().defenceControllers.empty());
    EXPECT_EQ(placements.size(), 3u);
    // The records come back unchanged, including the unknown type: leaving a piece off the map
    // must not cost the player the entry.
    EXPECT_EQ(DefenceManager::getJson()["defenceElements"], defences);
}

TEST_F(Editing, AReportBreaksOnlyTheDefencesThatMatchById) {
    const Json wall = defenceRecord(NON_CROSSABBLE_WALLS, {44, 44}), mine = defenceRecord(IMMIDIET_BOMBING, {46, 44});
    reachVillage(game, {.buildings = 0, .defences = Json::array({wall, mine})});
    Json report = Json::array();
    // The mine here is a fresh record of the same kind on the same cell but with another id, while
    // the wall is the village's own. Only the wall may break.
    for (Json entry : {defenceRecord(IMMIDIET_BOMBING, {46, 44}), wall}) {
        entry.set("state", DEFENCE_STATE::DEFENCE_USED);
        report.push(entry);
    }
    // Text that does not parse must be passed over without keeping the next report from taking
    // effect.
    DefenceManager::Instance().setNotificationDataOfUser("{broken");
    DefenceManager::Instance().setNotificationDataOfUser(Json::object({{"defenceElements", report}}).dump());
    game.frame();
    ASSERT_EQ(engine().defenceControllers.size(), 1u);
    EXPECT_EQ(engine().defenceControllers[0]->DefenceData()->DefenceState(), DEFENCE_STATE::DEFENCE_IN_ACTION);
    EXPECT_TRUE(isFree({44, 44}));
}

}  // namespace
