/*
 * Forces pages, rewards, sign-ins and connection errors to overlap, and checks that the player can
 * still go on. The tests start from a prepared village and create the overlap by opening a page
 * directly, failing a request at the proxy or tapping on before an earlier event has finished.
 * They then close the layers in turn and look at the page left, the controls that respond, and
 * what the player or the server holds.
 */
#include "protocol/ServicePaths.h"
#include "screens/ScreenTest.h"
#include "screens/rewards/LevelUP.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "support/game/Autopilot.h"

using namespace support;

namespace {

/// Pages and popups that come up over one another, each of which once left the player without a way on.
using CrossingPopups = ScreenTest;

TEST_F(CrossingPopups, APageUnderTheWheelOrAnErrorStillHoldsTheVillageAndStillCloses) {
    reachVillage(game);
    openFromMenu("Settings");
    UIHandler::Instance().ShowPage(PAGE::LuckyWheel);
    game.back();
    proxy.fail(ServicePaths::GetCountry, Fault::drop());
    game.away(1s);
    tapAndWait("Retry");
    EXPECT_EQ(page(), PAGE::SettingsPopup);
    // The flag has to outlast the wheel and the error, as Settings is still open beneath them. It
    // may fall only when Settings itself closes.
    EXPECT_TRUE(UIHandler::isUiActive);

    tapAndWait("Close");
    EXPECT_TRUE(game.canTap("Build") && !UIHandler::isUiActive);
}

TEST_F(CrossingPopups, TheLevelUpWaitsForAnAttackThatStartedBeforeTheLastStarLanded) {
    // The purchase turns 24 buildings into 25, which completes the village. The short wait after
    // it lets the attack begin before the level-up can show.
    reachVillage(game, {.coins = 1e7, .buildings = 24});
    for (const char* control : {"Build", "Buy B5", "Confirm"}) game.tapWhenReady(control);
    game.wait(0.1s);
    game.tap("Attack");
    game.wait(3s);
    ASSERT_EQ(page(), PAGE::ObjectiveMenu);
    EXPECT_FALSE(LevelUP::isActive);

    Autopilot::playAttack(game);
    EXPECT_TRUE(LevelUP::isActive);
}

TEST_F(CrossingPopups, TheQuestionAboutAFoundProfileWaitsForTheLevelUp) {
    // Ada's account has to exist before the sign-in, or there would be no other profile to find.
    const ApiPlayer ada("Ada");
    reachVillage(game, {.buildings = 25});
    game.tapWhenReady("Brag");
    signInAs(game, "Ada");
    game.wait(1s);
    tapAndWait("OK");
    game.tapWhenReady("Collect");
    // Only after the level-up is collected can the question be answered. Yes then moves the game
    // to Ada's account, which the user id proves.
    tapAndWait("Yes", 3s);
    EXPECT_EQ(player().UserId(), ada.userId);
}

TEST_F(CrossingPopups, SavingANameAfterARefusedSignInAsksAboutTheFoundProfile) {
    const ApiPlayer ada("Ada");
    reachVillage(game);
    proxy.fail("accessToken", Fault::refuse());
    for (const char* control : {"Profile", "Avatar 8", "Connect"}) game.tapWhenReady(control);
    signInAs(game, "Ada");
    game.wait(1s);
    // The refused token leaves the sign-in without its question, so confirming the name has to
    // bring it up, and without a connection error on top.
    tapAndWait("Profile");
    tapAndWait("Confirm");
    EXPECT_EQ(page(), PAGE::UserPresentPopup);
    EXPECT_FALSE(game.canTap("Retry"));
}

TEST_F(CrossingPopups, ASecondRewardWaitsForTheFirst) {
    reachVillage(game, {.coins = 0});
    RewardPopupHandler::Instance().setRewards({{REWARD_TYPE::COINS, 100}});
    RewardPopupHandler::Instance().setRewards({{REWARD_TYPE::COINS, 20}});
    Autopilot::returnToVillage(game);
    // Both rewards must arrive: 0 + 100 + 20 = 120. If the second replaced the first, there would
    // be only 20.
    EXPECT_EQ(player().Coins(), 120);
}

TEST_F(CrossingPopups, ARetriedSaveDoesNotUndoAPurchaseMadeAboveTheError) {
    ApiPlayer server = reachVillage(game, {.energies = 9});
    for (const char* control : {"Energy", "Buy ENERGY_1"}) game.tapWhenReady(control);
    proxy.fail(ServicePaths::UpdateProfile, Fault::drop());
    game.away(1h);
    game.wait(2s);
    // The purchase page was open before the save failed, so this tap lands while the error still
    // waits for its retry. The final check reads the server's copy, where a retry with old figures
    // would show.
    tapAndWait("Buy");
    tapAndWait("Retry");
    Autopilot::returnToVillage(game);
    EXPECT_EQ(server.start()["Energies"].asInt(), 20);
}

}  // namespace
