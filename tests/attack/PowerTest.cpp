/*
 * Checks the gifts and powers handed out during an attack by calling the singletons behind them
 * and reading back their fields, the screen texts and the stored preferences. Each test enters
 * through start(), which begins a battle and then halts the power-up routine and the tornado, so
 * that little but the power under test moves the values compared. The match count and attack mode
 * steer which power is drawn, and they are shared static state, so tests that depend on them set
 * them just before drawing.
 */
#include <gmock/gmock.h>

#include <set>

#include "attack/hud/InGameHudController.h"
#include "attack/hud/TimerHandler.h"
#include "attack/powers/PowerAddder.h"
#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/Battle.h"
#include "support/game/GameTest.h"
#include "village/inventory/DefenceManager.h"
#include "village/objects/BuildingController.h"

namespace support {
namespace {

using enum INGAME_GIFT;
using enum POWER;

class Powers : public GameTest {
protected:
    static PowerUpGenereator& powers() { return PowerUpGenereator::Instance(); }

    /// Leaves the map to the power under test.
    void start(const Battle& battle) {
        // The battle comes first, so that the two calls after it act on the routine and the
        // tornado of the battle just started.
        startBattle(game, battle);
        powers().stopPOwerUpRutine();
        TornadoMover::Instance().setEnabled(false);
    }
};

TEST_F(Powers, TheBagGivesEachGiftOnceInThreeAndSurvivesAReload) {
    start({});
    std::vector<INGAME_GIFT> drawn{powers().getGift()};
    // Three equal entries could not yield two different gifts, so the draws below pass only if
    // loadGiftsArray() puts the stored remainder of the bag in their place.
    powers().giftsList = {0, 0, 0};
    powers().loadGiftsArray();
    drawn.push_back(powers().getGift());
    drawn.push_back(powers().getGift());
    EXPECT_THAT(
        drawn, testing::UnorderedElementsAre(IN_GAME_GIFT_COIN_1, IN_GAME_GIFT_POWER_UP, IN_GAME_GIFT_DEFENCE_ELEMENT));

    // Text that cannot be read as a list must leave an empty bag, not the entries held before.
    Preferences::setString("giftsList", "rubbish");
    powers().loadGiftsArray();
    EXPECT_TRUE(powers().giftsList.empty());
}

TEST_F(Powers, GiftsWaitForThePanelAndTakeEffectInTurn) {
    start({});
    AnalyticsData::totalMatches = 1;
    powers().startGifting(TornadoMover::Instance().object().position());
    game.wait(1s);
    AnalyticsData::totalMatches = 4;
    powers().startGifting(TornadoMover::Instance().object().position());

    // Counted from the first gift: at 2.2 s its panel shows but the time is not yet added, at 2.7
    // s it is. The second gift, asked for at 1 s, is named by 5.7 s and takes effect by 6.4 s, so
    // the two never overlap.
    game.wait(1.2s);
    EXPECT_TRUE(game.shows("+10s Extra Time"));
    EXPECT_EQ(TimerHandler::Instance().extraTimeAdded, 0);
    game.wait(0.5s);
    EXPECT_EQ(TimerHandler::Instance().extraTimeAdded, 10);
    game.wait(3s);
    EXPECT_TRUE(game.shows("Tornado Rush"));
    EXPECT_LT(TornadoMover::Instance().TornadoStrength(), 7);
    game.wait(0.7s);
    EXPECT_EQ(TornadoMover::Instance().TornadoStrength(), 7);
    EXPECT_EQ(Preferences::getString("powerUsedCount"), "[0,1,1,0,0]");
}

TEST_F(Powers, TheFirstMatchesGiveTheirPowersByScriptAndLaterOnesNeverAUselessOne) {
    start({});
    const std::set<POWER> useful{POWER_LIGHTNING_STRIKE, POWER_TORNADO_RUSH, POWER_ADD_EXTRA_TIME};
    // The sets nest: three useful powers, a raid adds the chest reveal, and all adds the goblin as
    // well, which makes five.
    std::set<POWER> usefulInRaid = useful, all = useful;
    usefulInRaid.insert(POWER_REVEAL_CHESTS);
    all.insert({POWER_GOBLIN, POWER_REVEAL_CHESTS});
    // Matches 2 and 6 must give lightning alone. Match 7 gives the reveal in a raid and any of the
    // five otherwise, and from match 8 the goblin is gone, as is the reveal outside a raid.
    const struct {
        int match;
        bool raid;
        std::set<POWER> expected;
    } cases[] = {{2, false, {POWER_LIGHTNING_STRIKE}},
                 {6, false, {POWER_LIGHTNING_STRIKE}},
                 {7, true, {POWER_REVEAL_CHESTS}},
                 {7, false, all},
                 {8, false, useful},
                 {8, true, usefulInRaid}};
    for (const auto& c : cases) {
        AnalyticsData::totalMatches = c.match;
        GameEngine::Instance().attackMode = c.raid ? ATTACK_MODE::MODE_RAID : ATTACK_MODE::MODE_ATTACK;
        std::set<POWER> drawn;
        // Whole sets are compared, so a missing power fails as surely as an unwanted one. If five
        // powers are equally likely, a given one stays out of 100 draws with a chance of 0.8^100,
        // about 2 in ten billion.
        for (int i = 0; i < 100; ++i) drawn.insert(InGameGiftReward::draw(IN_GAME_GIFT_POWER_UP).power);
        EXPECT_EQ(drawn, c.expected) << "match " << c.match << (c.raid ? ", a raid" : "");
    }
}

TEST_F(Powers, TheGoblinIsNamedAndCountedButDoesNothing) {
    start({});
    const int strength = TornadoMover::Instance().TornadoStrength();
    PowerAddder::Instance().animate();
    // The reward is made by hand, so the test does not hang on a random draw giving the goblin.
    PowerAddder::Instance().animComplete({.giftType = IN_GAME_GIFT_POWER_UP, .power = POWER_GOBLIN});
    game.wait(0.5s);
    EXPECT_TRUE(game.shows("Power"));
    game.wait(3s);
    EXPECT_EQ(Preferences::getString("powerUsedCount"), "[0,0,0,1,0]");
    EXPECT_EQ(TornadoMover::Instance().TornadoStrength(), strength);
    EXPECT_FALSE(PowerAddder::isAnimationRunning);
}

TEST_F(Powers, CoinsJoinTheLootAndDefencesStopAtTheirLimit) {
    start({});
    const double loot = InGameHudController::StolenCoins();
    PowerAddder::Instance().addReward({.giftType = IN_GAME_GIFT_COIN_1, .count = 700});
    EXPECT_EQ(InGameHudController::StolenCoins(), loot + 700);
    // Five are asked for in one reward, yet the count held must come out at exactly the limit.
    PowerAddder::Instance().addReward(
        {.giftType = IN_GAME_GIFT_DEFENCE_ELEMENT, .defencetype = DEFENCE_TYPE::TESLA, .count = 5});
    EXPECT_EQ(DefenceManager::getDefenceActualCount(DEFENCE_TYPE::TESLA), DefenceManager::TESLA_LIMIT);
}

TEST_F(Powers, LightningFellsTheTargetsOnScreenAndSparesTheRest) {
    start({.objective = Json::array({1})});
    // start() has disabled the tornado, so it stays on this spot while the lightning strikes.
    TornadoMover::Instance().object().setPosition(TornadoMover::Instance().initialComePostion);
    // With no target in the list the strike would have nothing to fell, and the checks below would
    // prove nothing.
    ASSERT_FALSE(GameEngine::Instance().getListOfAllTargets(true).empty());
    powers().startPower(POWER_LIGHTNING_STRIKE);
    game.wait(9s);
    EXPECT_EQ(TornadoMover::Instance().BuildingsDestroyed().count(BuildingType::B2), 0u);
    EXPECT_EQ(GameEngine::Instance().EngineState(), State::State_Result);
}

TEST_F(Powers, TheRevealOpensTheDecoysOnly) {
    start({.objective = Json::array({10}), .defended = true});
    powers().startPower(POWER_REVEAL_CHESTS);
    game.wait(4s);
    EXPECT_EQ(TornadoMover::tressUreOpenedCount, DefenceManager::EMPTY_CHEST_LIMIT);
    EXPECT_EQ(TornadoMover::tressUreOpenedCountWithTressure, 0);
}

TEST_F(Powers, TheGiftButtonSpendsABoxOrOffersMore) {
    start({});
    // With exactly one box, the first tap spends it and puts a Power building on the map, and the
    // second tap finds none left and opens the offer.
    PlayerProfile::getInstace().setIngameGiftsCount(1);
    game.tapWhenReady("Gift box");
    EXPECT_EQ(PlayerProfile::getInstace().IngameGiftsCount(), 0);
    EXPECT_EQ(GameEngine::Instance().countOfRemainingBuildings(BuildingType::Power), 1);
    game.tapWhenReady("Gift box");
    EXPECT_EQ(game.look()["page"].asString(), "InGameGiftsPopUP");
}

}  // namespace
}  // namespace support
