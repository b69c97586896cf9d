// What happens on the back end and in the game at the same time must leave both with the same village.

#include <thread>

#include "attack/powers/InGameGiftReward.h"
#include "attack/powers/PowerAddder.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/SceneLoader.h"
#include "platform/storage/Preferences.h"
#include "protocol/ServicePaths.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "services/social/FacebookManager.h"
#include "support/game/Autopilot.h"
#include "support/game/DefenceRecords.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"
#include "village/inventory/DefenceManager.h"

using namespace support;

namespace {

// Puts a second player's raid in the way of something the game is doing, then compares both sides.
// The usual course is arrive, an action, beRaided and expectBothSidesAgree. The member server
// speaks to the back end as the same player as the game does, so it shows what is stored there,
// while player is the game's own view.
class Crossing : public ProxiedGameTest {
protected:
    static constexpr double Wealth = 2'000'000, Loot = 50'000;

    void arrive(int buildings = 3, Json defences = {}) {
        server.emplace(
            reachVillage(game, {.coins = Wealth, .matches = 10, .buildings = buildings, .defences = defences}));
    }

    /// A newcomer raids the player, ruins the first building and sets off the defences. Ends when the report is in.
    void beRaided() {
        raid();
        game.waitUntil("the report", [] {
            // Game time is simulated, but the report needs real time to arrive, so each look waits
            // a little.
            std::this_thread::sleep_for(5ms);
            return !InGameNotifcationmanager::Instance().Notifications().empty();
        });
    }

    /// Ends when the back end has counted the raid; its report is then on the way.
    void raid() {
        ApiPlayer raider;
        Json village;
        // Asks until the objective is the one wanted, at most 100 times, with a new attempt number
        // each time. The empty village at the start has no objective, so at least one call is
        // made. A failed ASSERT leaves only this function, and the calling test goes on.
        for (int attempt = 0; village["objective"] != Json::array({10}); ++attempt) {
            ASSERT_LT(attempt, 100);
            village = raider.call(
                ServicePaths::GetObjective,
                Json::object({{"opponentUserId", server->userId}, {"supplyCount", 1}, {"attempt", attempt}}));
        }
        Json spent = Json::array();
        // Each defence is a copy, so marking it as used leaves the village that was received
        // unchanged.
        for (Json defence : village["defenceData"]["defenceElements"].items())
            spent.push(defence.set("state", DEFENCE_STATE::DEFENCE_USED));
        // Only the first building is reported, now damaged, along with all the defences.
        const Json after =
            Json::object({{"positions", Json::array({Json(village["positions"][size_t{0}]).set("isDamaged", true)})},
                          {"defenceData", Json::object({{"defenceElements", spent}})}});
        raider.call(ServicePaths::CallRaided, Json::object({{"opponentUserId", server->userId},
                                                            {"isRaid", true},
                                                            {"Coins", Loot},
                                                            {"coinsEarned", Loot},
                                                            {"profile", after}}));
    }

    void attack() {
        game.tapWhenReady("Attack");
        Autopilot::steerToResult(game);
    }

    void expectBothSidesAgree() {
        // Gives saves and reports still on their way time to land before the stored state is
        // fetched.
        game.wait(5s);
        const Json stored = server->start();
        EXPECT_EQ(stored["Coins"].asDouble(), player.Coins());
        // The texts are compared, so the order of the buildings counts too, not just their values.
        EXPECT_EQ(stored["positions"].dump(), player.getPostionsJson().dump());
        EXPECT_EQ(stored["defenceData"].dump(), DefenceManager::getJson().dump());
    }

    // Empty until a test has brought the game to the start it needs, so arrive or its like must
    // come first.
    std::optional<ApiPlayer> server;
    PlayerProfile& player = PlayerProfile::getInstace();
};

TEST_F(Crossing, ASaveUnderTheBannerDoesNotUndoTheRaid) {
    arrive();
    beRaided();
    // The save leaves while the raid's banner is up and must not write back the village from
    // before the raid.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_POSITIONS);
    expectBothSidesAgree();
    EXPECT_EQ(player.Coins(), Wealth - Loot);
    // Of the three buildings, the raid has ruined one.
    EXPECT_EQ(player.getCountOfBuildingAvailableToDestroy(), 2);
}

TEST_F(Crossing, ASaveThatLeavesDuringAPaidRefreshDoesNotMakeItFree) {
    arrive();
    game.tapWhenReady("Refresh");
    // The busy marker may already read idle, as the answer to another request clears it.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_POSITIONS);
    expectBothSidesAgree();
    // The refresh has to cost something on both sides. A save carrying the old balance would have
    // given the coins back.
    EXPECT_LT(player.Coins(), Wealth);
}

TEST_F(Crossing, ARaidDuringThePlayersOwnAttackCountsOnBothSides) {
    using enum DEFENCE_TYPE;
    // The wreck is cleared away in the game, while the back end still lists it.
    const Json wreck = defenceRecord(IMMIDIET_BOMBING, {44, 44}).set("state", DEFENCE_STATE::DEFENCE_USED);
    arrive(3, Json::array({wreck, defenceRecord(IMMIDIET_BOMBING, {46, 44})}));
    game.tapWhenReady("Attack");
    // Lets the attack get under way, so the report arrives in the middle of it.
    game.wait(2s);
    beRaided();
    Autopilot::steerToResult(game);
    Autopilot::leaveResult(game);
    expectBothSidesAgree();
    // With the wreck cleared away, index 0 in the game is the second bomb, the one that the raid
    // set off. Matching the two lists by position would have missed it.
    EXPECT_EQ(DefenceManager::defenceElements.at(0)->DefenceState(), DEFENCE_STATE::DEFENCE_USED);
}

// The first building is damaged from the start, so buying it means a repair. Under the banner that
// must be put off visibly, and just the raid may cost coins.
TEST_F(Crossing, ARepairUnderTheBannerAsksToWaitAndPaysNothing) {
    server.emplace(reachVillage(game, {.coins = Wealth, .matches = 10, .buildings = 3, .damaged = 1}));
    game.tapWhenReady("Build");
    game.waitFor("Buy B1");
    beRaided();
    game.tap("Buy B1");
    game.wait(0.5s);
    EXPECT_TRUE(game.shows("Please Wait")) << "a silent refusal";
    game.wait(5s);
    EXPECT_EQ(player.Coins(), Wealth - Loot);

    game.tap("Buy B1");
    game.wait(1s);
    EXPECT_LT(player.Coins(), Wealth - Loot) << "once the banner has gone, the repair is paid for";
}

// The parameter says whether the raid comes after the start-up reply (true) or before it (false).
class LoadingScreen : public Crossing, public testing::WithParamInterface<bool> {};

// Before the start-up reply, the reply holds the raid already; after it, only the report does.
TEST_P(LoadingScreen, ARaidReportedThereCountsOnceAndNoSaveUndoesIt) {
    const bool isAfterTheReply = GetParam();
    server.emplace(prepareProfile(game, {.coins = Wealth, .matches = 10, .buildings = 3}));
    // The profile has the wealth only once the reply is in, so the balance tells when that has
    // happened.
    if (isAfterTheReply) game.waitUntil("the start-up reply", [&] { return player.Coins() == Wealth; });
    raid();
    // Away from the village, a report marks the attack log as unseen.
    game.waitUntil("the report", [] {
        std::this_thread::sleep_for(5ms);
        return platform::Preferences::has(PlayerProfile::VisitedRevengeLogsKey);
    });
    // These two checks make sure that the raid really fell into the intended moment; otherwise the
    // rest would prove nothing.
    ASSERT_EQ(SceneLoader::currentScene(), SceneLoader::SCENE_SplashScene);
    ASSERT_EQ(player.Coins() == Wealth, isAfterTheReply);

    game.waitUntil("the map scene", [] { return SceneLoader::currentScene() == SceneLoader::SCENE_GAMEPLAY; });
    bool wasShown = false;
    constexpr int FiveSeconds = 5 * 60;
    // The banner is up for only part of the 300 frames, so one sighting is remembered.
    for (int frame = 0; frame < FiveSeconds; ++frame, game.frame()) wasShown |= game.shows("raided your Village");
    // A raid that the reply already contained needs no banner, and a second announcement would
    // hint at a second deduction.
    EXPECT_EQ(wasShown, isAfterTheReply);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_POSITIONS);
    expectBothSidesAgree();
    EXPECT_EQ(player.Coins(), Wealth - Loot);
    EXPECT_EQ(player.getCountOfBuildingAvailableToDestroy(), 2);
    ASSERT_EQ(PlayerProfile::revengeLogs.size(), 1);
    EXPECT_TRUE(PlayerProfile::revengeLogs[0]->IsRaid());
}

INSTANTIATE_TEST_SUITE_P(Reply, LoadingScreen, testing::Bool(), [](const auto& info) {
    return info.param ? "AfterTheStartUpReply" : "BeforeTheStartUpReply";
});

TEST_F(Crossing, AQuitUnderTheBannerKeepsBothTheRaidAndWhatWasGained) {
    arrive();
    const double energies = player.CurrentEnergies();
    PowerAddder::Instance().addReward({.giftType = INGAME_GIFT::IN_GAME_GIFT_COIN_1, .count = 777});
    // Both rewards are gained before the raid and not yet compared with the back end, so quitting
    // has to save them.
    PowerAddder::Instance().addReward({.giftType = INGAME_GIFT::IN_GAME_GIFT_ENERGY, .count = 3});
    beRaided();
    game.quit();
    const Json stored = server->start();
    // 2,000,000 + 777 - 50,000 = 1,950,777: neither the reward nor the loss may overwrite the
    // other.
    EXPECT_EQ(stored["Coins"].asDouble(), Wealth + 777 - Loot);
    EXPECT_EQ(stored["Energies"].asDouble(), energies + 3);
    EXPECT_EQ(stored["BuildingsAvailableToDestory"].asInt(), 2);
}

TEST_F(Crossing, AnIdleGameSavesNothingAfterARaid) {
    arrive();
    game.away(2min);
    beRaided();
    expectBothSidesAgree();
    // Saves are recognised by this field, spelled as the back end spells it. With another spelling
    // the list would be empty in any case and the check would say nothing.
    EXPECT_TRUE(proxy.requests("BuildingsAvailableToDestory").empty());
}

TEST_F(Crossing, ARaidJustBeforeALevelUpIsPaidOnce) {
    // With 25 buildings the level is complete, and the game waits at the OK of the level-up while
    // the raid comes in.
    arrive(25);
    game.waitFor("OK");
    beRaided();
    game.tap("OK");
    game.wait(5s);
    EXPECT_EQ(player.CurrentXp(), 2);
    // The level-up and the report both bring a new balance, but the loot may go just once.
    EXPECT_EQ(player.Coins(), Wealth - Loot);
}

TEST_F(Crossing, AGiftThatLandsAfterPlayIsSaved) {
    arrive();
    attack();
    // The attack is over but its result page is still open, so the gift falls between the end of
    // play and the return to the village.
    PowerAddder::Instance().addReward({.giftType = INGAME_GIFT::IN_GAME_GIFT_COIN_1, .count = 777});
    Autopilot::leaveResult(game);
    expectBothSidesAgree();
}

TEST_F(Crossing, ARewardCollectedOverTheResultPageDoesNotCostTheWinnings) {
    arrive();
    attack();
    game.wait(10s);
    // Opens the sign-in over the result page. Its reward is collected before the page is left, and
    // the winnings must survive that on both sides.
    FacebookManager::Instance().CallFBLoginFromIngame();
    signInAs(game, "Ada");
    game.tapWhenReady("Collect");
    Autopilot::leaveResult(game);
    expectBothSidesAgree();
}

}  // namespace
