/*
 * Starts a real attack, clears the map and holds the tornado on chosen cells to see how defences,
 * buildings and boxes react. A test places one piece at a known cell, moves the tornado near or
 * away for a set time, and then reads health, coins and the record. Records are read apart from
 * the pieces, since a piece may be destroyed while its record keeps the outcome.
 */
#include "VillageTest.h"
#include "attack/hud/InGameHudController.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "core/records/OppProfileData.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsData.h"

using namespace support;
using enum DEFENCE_TYPE;
using enum DEFENCE_STATE;

namespace {

/// An attack on an emptied map, whose tornado stands wherever the test holds it.
class UnderAttack : public VillageTest {
protected:
    static constexpr Cell Here{45, 45}, Near{47, 43}, Away{30, 60};

    UnderAttack() {
        Preferences::setInt("timerHelpShown", 1);
        // Ten matches, so that the opponent comes from the server.
        reachVillage(game, {.matches = 10});
        game.tap("Attack");
        game.waitUntil("the attack", [] { return engine().EngineState() == State::State_Play; });
        // Stopped so that no power-up appears and disturbs the health or the coins a test counts.
        PowerUpGenereator::Instance().stopPOwerUpRutine();
        engine().destroyStaticObjects();
        engine().destroyDefenceObjets();
        // The list is emptied first and the loop runs over the old contents, so destroying a
        // building cannot disturb the iteration.
        for (BuildingController* building : std::exchange(engine().mapObjects, {})) building->DestroyObject();
        // Resets the cells that the removed pieces had taken.
        Grid::Instance().CreateIsoGrid();
        // A second target that is never reached keeps the attack going.
        ObjectiveHandler::targets = {{BuildingType::B1, 1}, {BuildingType::B5, 1}};
        place(BuildingType::B5, {60, 30});
        holdAt(Away, 0.1s);
        tornado().tornadoStrength = 6;
        tornado().tornadoCurrentHealth = 80;
        tornado().changeStrength();
    }

    static TornadoMover& tornado() { return TornadoMover::Instance(); }
    // One step of strength is worth 100 health. The set-up gives 680 - 600 - 80 = 0; one step lost
    // gives 680 - 500 - 80 = 100, and a gain comes out negative.
    static float healthLost() { return 680 - tornado().tornadoStrength * 100 - tornado().tornadoCurrentHealth; }

    // The Ref turns false once the building is destroyed, which tests use to see that it is gone.
    static Ref<BuildingController> place(BuildingType type, Cell cell, bool ruined = false) {
        const Postion record{.type = type, .col = cell.col, .row = cell.row, .isDamaged = ruined};
        return engine().placeMapObject(std::make_shared<Postion>(record), false);
    }

    // Puts a single enemy defence at Here with the tornado kept away, so nothing goes off before
    // the test begins. Gives null if the game sets up no piece for it.
    Ref<DefenceController> defend(DEFENCE_TYPE type, bool isRaid = true) {
        DefenceManager::setoppJson(Json::object({{"defenceElements", Json::array({defenceRecord(type, Here)})}}));
        DefenceManager::Instance().addOppDefenceObjects(isRaid);
        holdAt(Away, 0.1s);
        return engine().defenceControllers.empty() ? nullptr : engine().defenceControllers.front();
    }

    static DEFENCE_STATE recordState() { return DefenceManager::oppdefenceElements.at(0)->DefenceState(); }
    static bool shows(const MapPiece& piece) { return piece.spriteSortingData.front().sprite->object().active(); }

    /// Gives the frames in which it was stunned.
    int holdAt(Cell cell, Seconds time) {
        int stunned = 0;
        for (int frame = 0; frame < std::lround(time.count() / Time::FrameSeconds); ++frame) {
            // Set anew before each frame, or the tornado's own movement would carry it off.
            tornado().object().setPosition(Grid::Instance().ScreenToIsoPoints(cell));
            game.frame();
            stunned += tornado().IsStun();
        }
        return stunned;
    }
};

TEST_F(UnderAttack, AHiddenMineGoesOffOnce) {
    const auto mine = defend(IMMIDIET_BOMBING);
    EXPECT_FALSE(shows(*mine));
    // Two visits to the cell, but one explosion: 100 lost in total.
    for (const Cell cell : {Here, Away, Here}) holdAt(cell, 0.5s);
    EXPECT_EQ(healthLost(), 100);
    EXPECT_EQ(recordState(), DEFENCE_USED);
    EXPECT_TRUE(shows(*mine));
}

TEST_F(UnderAttack, AChopperFollowsAndBombsEveryThreeSeconds) {
    const auto chopper = defend(FLYING_CHOPPER);
    EXPECT_TRUE(isFree(Here, 2, 2));
    // The first bomb costs 50 at once, and the second is due after 3 seconds: not yet at 2.9, but
    // thrown by 3.2. It still hits after the tornado has left, and from Away no third follows.
    holdAt(Near, 2.9s);
    EXPECT_EQ(healthLost(), 50);
    holdAt(Near, 0.3s);
    holdAt(Away, 1s);
    EXPECT_EQ(healthLost(), 100) << "a thrown bomb always hits";
    holdAt(Away, 3s);
    EXPECT_EQ(healthLost(), 100);
    EXPECT_LT(chopper->object().position().x, 0);
    EXPECT_EQ(recordState(), DEFENCE_IN_ACTION);
}

TEST_F(UnderAttack, BalloonsChaseAndDropOneBomb) {
    const auto balloons = defend(CHASING_BALLONS);
    holdAt(Here, 0.1s);
    // The record counts as used as soon as the chase begins, before any harm is done.
    EXPECT_EQ(recordState(), DEFENCE_USED);
    EXPECT_EQ(healthLost(), 0);
    holdAt(Away, 4s);
    EXPECT_LT(balloons->object().position().x, -4);
    EXPECT_FALSE(shows(*balloons));
    holdAt(Away, 4s);
    EXPECT_EQ(healthLost(), 100);
}

TEST_F(UnderAttack, ATeslaStunsTwiceAndAStunnedTornadoDoesNoHarm) {
    defend(TESLA);
    // Long enough for the first stun to begin. Its frames before this point are not counted, which
    // the tolerance at the end allows for.
    holdAt(Near, 0.6s);
    ASSERT_TRUE(tornado().IsStun());
    const auto house = place(BuildingType::B4, Near);
    int stunned = holdAt(Near, 1s);
    house->addForceDamage(false);
    EXPECT_EQ(house->health, house->maxHealth);
    // Far longer than two stuns take, so a third would show up in the sum.
    stunned += holdAt(Near, 12s);
    EXPECT_NEAR(stunned * Time::FrameSeconds, 2 * DefenceManager::tesla_Stun_Time, 0.4);
}

TEST_F(UnderAttack, AWallBarsItsCellsUntilItIsWornDown) {
    const auto wall = defend(NON_CROSSABBLE_WALLS);
    const ANode& corner = *Grid::Instance().GetNode(Here.row + 1, Here.col + 1);
    // The tornado stands beside the wall, not on it; touching is enough to wear it down.
    holdAt({Here.row - 1, Here.col}, 0.1s);
    EXPECT_LT(wall->health, wall->maxHealth);
    EXPECT_FALSE(corner.CanMoveTornado);
    holdAt({Here.row - 1, Here.col}, 2s);
    EXPECT_FALSE(wall);
    EXPECT_TRUE(corner.CanMoveTornado);
    EXPECT_EQ(recordState(), DEFENCE_USED);
}

TEST_F(UnderAttack, AnEmptyChestStandsOnlyInARaidAndOpensOnce) {
    EXPECT_FALSE(defend(EMPTY_CHEST, false));
    const auto chest = defend(EMPTY_CHEST);
    EXPECT_TRUE(shows(*chest));
    holdAt(Here, 0.8s);
    // A second call after the chest has already opened by contact must not pay again. The gain is
    // 5 health: 680 - 600 - 85 = -5.
    chest->reveal();
    holdAt(Here, 2s);
    EXPECT_FALSE(chest);
    EXPECT_EQ(healthLost(), -5);
    EXPECT_EQ(InGameHudController::StolenCoins(), 0);
    EXPECT_EQ(recordState(), DEFENCE_USED);
}

TEST_F(UnderAttack, OnlyTargetsPayAndRuinsTakeNoDamage) {
    const auto ruin = place(BuildingType::B1, Here, true);
    holdAt(Here, 1s);
    EXPECT_EQ(ruin->health, ruin->maxHealth);
    // A ruin is no longer a target, so the search for the nearest B1 passes over it.
    EXPECT_FALSE(engine().getBuildingNearestOfType(BuildingType::B1, {0, 0}));

    for (const BuildingType type : {BuildingType::B2, BuildingType::B1}) {
        const auto house = place(type, Here);
        // Fetched while the house stands, because the house itself is gone after the hold.
        const auto record = house->PostionData();
        // In the second round this also shows that destroying the B2, which is no target, paid
        // nothing.
        EXPECT_EQ(InGameHudController::StolenCoins(), 0);
        holdAt(Here, 1s);
        EXPECT_FALSE(house);
        EXPECT_TRUE(record->isDamaged && record->isDamagedByMe);
    }
    EXPECT_EQ(InGameHudController::StolenCoins(),
              OppProfileData::getInstace().DestoryMoneyForFactory(BuildingType::B1));

    // With the fixture's ten matches the B2 above stayed damaged in its record; at seven the same
    // damage is not recorded.
    AnalyticsData::totalMatches = 7;
    const auto record = place(BuildingType::B2, Here)->PostionData();
    holdAt(Here, 1s);
    EXPECT_FALSE(record->isDamaged) << "a beginner's stray damage does not last";
}

TEST_F(UnderAttack, ABuildingThatIsLeftAloneRecovers) {
    const auto house = place(BuildingType::B2, Here);
    house->addForceDamage(false);
    // One forced hit takes 15 percent of the full health.
    EXPECT_FLOAT_EQ(house->health, 0.85f * house->maxHealth);
    holdAt(Here, 0.1s);
    holdAt(Away, 0.5s);
    // Half a second away is too short for recovery to make up for the brief contact.
    EXPECT_LT(house->health, 0.85f * house->maxHealth);
    holdAt(Away, 10s);
    EXPECT_GE(house->health, house->maxHealth);
    EXPECT_LT(glm::distance(house->object().position(), house->Node()->position), 1e-4) << "the shaking moved it";
}

TEST_F(UnderAttack, ATreasureBoxPaysOnceAndThenGoes) {
    const auto box = place(BuildingType::B_Tressure, Here);
    box->setCoinsToAdd(12'500);
    // Opened by hand and then touched by the tornado as well, yet the sum below shows a single
    // payment.
    box->reveal();
    holdAt(Here, 2.2s);
    EXPECT_TRUE(game.shows("12,500Coins"));
    holdAt(Here, 1.5s);
    EXPECT_FALSE(box);
    EXPECT_EQ(InGameHudController::StolenCoins(), 12'500);
}

}  // namespace
