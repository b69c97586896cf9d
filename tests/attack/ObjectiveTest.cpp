/*
 * Plays battles through the game's own controls and checks how objectives, chests, the clock and
 * the payout decide their end. Each test starts with startBattle and then usually sets the clock
 * or the profile directly, to reach the moment it needs. Those objects are reached through global
 * accessors, so changes must come after the battle has started and before the step that reads
 * them. Autopilot then carries some of the tests through the result and back to the village.
 */
#include <gmock/gmock.h>

#include "attack/Attack.h"
#include "attack/hud/BuildingHudController.h"
#include "attack/hud/InGameHudController.h"
#include "attack/hud/TimerHandler.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/result/ResultScreenHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "support/game/Autopilot.h"
#include "support/game/Battle.h"
#include "support/game/GameTest.h"
#include "village/build/BuildingDetailHandler.h"
#include "village/objects/BuildingController.h"

namespace support {
namespace {

class Objective : public GameTest {
protected:
    static TimerHandler& timer() { return TimerHandler::Instance(); }
    static State state() { return GameEngine::Instance().EngineState(); }
};

class OddObjective : public Objective, public testing::WithParamInterface<const char*> {};

TEST_P(OddObjective, StillEndsAndReturnsToTheVillage) {
    startBattle(game, {.objective = Json::parse(GetParam()).value(), .buildings = 2, .matches = 4});
    // Five seconds short of the limit, the clock can end the battle even if the objective cannot
    // be fulfilled.
    timer().currentTime = timer().maxTime - 5;
    Autopilot::steerToResult(game);
    Autopilot::leaveResult(game);
    EXPECT_TRUE(game.canTap("Attack"));
}
// The lists cover a value that is no array, a mix with a negative number and a string, a repeated
// kind, and more entries than the two buildings.
INSTANTIATE_TEST_SUITE_P(Lists, OddObjective,
                         testing::Values("null", "[1,1,99,-3,\"x\",22]", "[10,2,10]", "[1,2,3,4,5]"));

TEST_F(Objective, EveryTargetHasACardOnThePageAndInTheHud) {
    const auto kindsOn = [](const std::vector<Ref<BuildingDetailHandler>>& cards) {
        std::vector<int> kinds;
        for (const auto& card : cards) {
            // Cards without a target stay in the list but are inactive, so only active ones count.
            // ElementsAre then checks their order as well.
            if (card->object().activeSelf()) kinds.push_back(static_cast<int>(card->BuildingType()));
        }
        return kinds;
    };
    startBattle(game, {.objective = Json::array({5, 4, 3, 2, 1})});

    const Object& page = *Object::root().find("ObjectiveMenu");
    EXPECT_THAT(kindsOn(page.get<ObjectiveHandler>()->detailsHandler), testing::ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(kindsOn(findComponent<BuildingHudController>()->targets), testing::ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(Objective, TimeThatRunsOutUnderTheOfferOfGiftsClosesIt) {
    startBattle(game);
    // With no gifts left, tapping the box opens the offer instead of giving one.
    PlayerProfile::getInstace().setIngameGiftsCount(0);
    game.tapWhenReady("Gift box");
    game.waitFor("Close");
    // Two minutes outlast the battle's clock while the offer is still open.
    game.away(2min);
    game.tapWhenReady("No");
    Autopilot::steerToResult(game);
    Autopilot::leaveResult(game);
    EXPECT_FALSE(game.shows("Out Of Gifts"));
    EXPECT_TRUE(game.canTap("Attack"));
}

TEST_F(Objective, ARaidEndsWithTheFourthChestThatHoldsCoins) {
    startBattle(game, {.objective = Json::array({10})});
    std::vector<int64_t> chests;
    for (const auto& chest : GameEngine::Instance().getListOfAllTargets(false)) chests.push_back(chest->CoinsToAdd());
    // Four chests hold a quarter each, cut to whole coins, and the fifth is empty; which one is
    // empty does not matter.
    const auto share = static_cast<int64_t>(OppProfileData::getInstace().Coins() / 4);
    EXPECT_THAT(chests, testing::UnorderedElementsAre(0, share, share, share, share));

    const auto open = [](bool withCoins) {
        TornadoMover::Instance().addObject(BuildingType::B_Tressure, 0, {}, withCoins);
    };
    for (int i = 0; i < 3; ++i) open(true);
    game.frame();
    EXPECT_EQ(state(), State::State_Play);
    // Read with no frame between it and the last chests, so the recorded time can be compared
    // exactly.
    const float left = TimerHandler::getRemainingTime();
    open(true);
    // One more in the same moment must not cost the time bonus.
    open(false);
    game.frame();
    EXPECT_EQ(state(), State::State_Result);
    EXPECT_EQ(ObjectiveHandler::timeOfObjectiveCompleted, left);
}

TEST_F(Objective, TheTotalIsLootAndBonusesTimesTheBet) {
    startBattle(game, {.objective = Json::array()});
    PlayerProfile& player = PlayerProfile::getInstace();
    player.setBET_STATE(Bet_State::State_On);
    player.setEnergyMultiplier(1);
    OppProfileData::getInstace().setRemaingTimeBonus(1000);
    OppProfileData::getInstace().setObjectiveComplereBaonus(500);
    InGameHudController::setStolenCoins(1234.9);
    // Half the time left earns half the time bonus. The loot counts as 1234, so 1234 + 500 + 500 =
    // 2234, and the bet doubles it to 4468.
    timer().currentTime = timer().maxTime / 2;
    TornadoMover::Instance().addObject(BuildingType::BT1, 0, {}, true);
    const double before = player.Coins();

    game.tapWhenReady("OK");
    EXPECT_EQ(state(), State::State_Result) << "OK must wait for the count-up";
    // The first OK comes before the count-up has finished, so the test waits for the final figure
    // before it leaves and compares the purse.
    game.waitUntil("the total", [this] { return game.shows("4,468"); });
    Autopilot::leaveResult(game);
    EXPECT_EQ(player.Coins(), before + 4468);
}

TEST_F(Objective, TimeAwayIsAbsorbedByWaitingExtraTimeAndNeverCostsIt) {
    startBattle(game);
    // Extra time in waiting is used up first, and only the rest moves the clock, which is cut to
    // whole seconds and stops at 60. In the third case 15 of the 20 seconds are absorbed and 50.3
    // + 5 gives 55; in the fourth 50.3 + 15 passes the limit and gives 60.
    const struct {
        float elapsed, waiting, away, newElapsed, newWaiting;
    } cases[] = {{12.4f, 0, 30, 42, 0},
                 {50.3f, 0, 20, 60, 0},
                 {50.3f, 15, 20, 55, 0},
                 {50.3f, 5, 20, 60, 0},
                 {1.2f, 10, 0.5f, 1, 10}};
    for (const auto& c : cases) {
        timer().currentTime = c.elapsed;
        timer().extraTimeAdded = c.waiting;
        timer().addCurrentTime(c.away);
        EXPECT_EQ(timer().currentTime, c.newElapsed);
        EXPECT_EQ(timer().extraTimeAdded, c.newWaiting);
    }
    // Relies on the last case, which leaves 10 seconds waiting: after half a second 60 - 58.4 + 10
    // = 11.6 remain. A new case at the end of the table would change this.
    timer().currentTime = 57.9f;
    game.wait(0.5s);
    EXPECT_NEAR(TimerHandler::getRemainingTime(), 11.6, 0.1);
}

TEST_F(Objective, AVideoForMoreTimeIsOfferedOnce) {
    startBattle(game, {.objective = Json::array({5}), .buildings = 1});
    timer().currentTime = timer().maxTime;
    game.waitFor("No");
    EXPECT_EQ(state(), State::Watch_Video_For_Time);
    game.tap("Watch");
    game.waitUntil("play to go on", Attack::isPlaying);
    // The tolerance allows for the play time that passes before the wait notices that the battle
    // goes on.
    EXPECT_NEAR(TimerHandler::getRemainingTime(), PlayerProfile::extraTimeForVideo, 0.6);
    // When the added time runs out too, the result must come by itself; a second offer would hold
    // the battle up and fail the wait.
    game.waitUntil("the result", [this] { return game.shows("Time Up!!"); });
}

}  // namespace
}  // namespace support
