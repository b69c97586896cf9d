/*
 * Leads the player through offers of energy, coins, videos and time, and through the choice to
 * restore a profile. The obstacles are a video cap, an outage of the ads and an unreadable id. The
 * outage is written to its file before the game reaches the village, while the cap and the id are
 * set once it is there.
 */
#include "attack/hud/TimerHandler.h"
#include "core/engine/GameEngine.h"
#include "platform/data/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ServicePaths.h"
#include "screens/ScreenTest.h"
#include "services/ads/AdsManager.h"

using namespace support;

namespace {

using Offers = ScreenTest;

TEST_F(Offers, RunningOutOfEnergyLeadsFromOfferToInvitationToSignIn) {
    reachVillage(game, {.energies = 0});
    tapAndWait("Attack", 2s);
    // The match ends at the minutes, since the seconds run on during the test.
    EXPECT_TRUE(game.shows("Or wait 29m:"));
    game.back();
    tapAndWait("Post invitation");
    EXPECT_TRUE(game.shows("Get 1M free Coins!!"));
    game.back();
    EXPECT_EQ(page(), PAGE::None);
}

TEST_F(Offers, TheShopKeepsItsTabAndRefusesAVideoBeyondTheCap) {
    reachVillage(game);
    // A cap of 0 puts even the first energy video beyond the limit. The coin video further down
    // must still play.
    AdsManager::maxAdsWithinDayEnergies = 0;
    openFromMenu("Shop");
    tapAndWait("Buy ENERGY_VIDEO");
    EXPECT_FALSE(AdsManager::isAdShowing);
    tapAndWait("Coins tab");
    game.back();
    openFromMenu("Shop");
    // This control is tapped without choosing the coins tab again, so it is found only if the shop
    // remembered the tab.
    tapAndWait("Buy COIN_VIDEO");
    EXPECT_TRUE(AdsManager::isAdShowing);
}

TEST_F(Offers, TheTimeOfferEndsTheAttackWhenNoVideoCanPlay) {
    writeFile(DataFolder::path("outages.json"), R"(["ads"])");
    Preferences::setInt("timerHelpShown", 1);
    reachVillage(game, {.matches = 4});
    game.tapWhenReady("Attack");
    game.waitUntil("the attack", [] { return GameEngine::Instance().EngineState() == State::State_Play; });
    TimerHandler::Instance().callWatchVideoPopup();
    tapAndWait("Watch");
    EXPECT_TRUE(game.shows("No Ads!!"));
    // No tap follows the refusal, so the attack has to reach its result by itself.
    game.waitUntil(
        "the result", [] { return page() == PAGE::ResultScreen; }, 5s);
}

TEST_F(Offers, RestoringWithoutAReadableIdKeepsThePresentProfile) {
    const ApiPlayer saved = reachVillage(game);
    // A lenient parser would stop at the letter and read 12, and the game would then switch to a
    // stranger's profile.
    KelpoApiConstants::deleteUserID = "12x";
    UIHandler::Instance().ShowPage(PAGE::UserPresentPopup);
    game.back();
    // Reaching the village has already made requests, so the list is emptied to leave only what
    // the answer causes.
    proxy.forgetRequests();
    tapAndWait("Yes");
    EXPECT_EQ(PlayerProfile::storedUserId(), saved.userId);
    EXPECT_TRUE(proxy.requests(ServicePaths::InitGame).empty());
}

}  // namespace
