/*
 * Drives the shop, the videos and the attack's time offer through the simulated game and checks
 * what the player ends up with. Apart from the configuration test, the tests on the shared fixture
 * first put the player in the village, then tap buttons or call the store directly, and read the
 * outcome from the player, store, timer and UI singletons. The proxy's record of requests shows
 * what did or did not leave the game. The last test needs a restart, so it runs the game in two
 * driver processes, one after the other, over a single data folder.
 */
#include "attack/hud/TimerHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "protocol/ServicePaths.h"
#include "screens/shop/ShopItemType.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsData.h"
#include "services/store/Purchaser.h"
#include "support/game/DriverProcess.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"
#include "village/levels/LoadAssetBundle.h"

namespace support {
namespace {

class Offers : public ProxiedGameTest {
protected:
    static PlayerProfile& player() { return PlayerProfile::getInstace(); }
    static Purchaser& store() { return Purchaser::Instance(); }

    void cutOff(const char* service) { writeFile(folder / "outages.json", Json::array({service}).dump()); }
    // Checks first that a video is showing and the game is paused: without that, a video that
    // never began would satisfy the wait at once.
    void watchToTheEnd() {
        game.wait(0.2s);
        EXPECT_TRUE(UIHandler::isInPause && AdsManager::isAdShowing);
        game.waitUntil(
            "the video's end", [] { return !AdsManager::isAdShowing; }, 8s);
    }
    void startAttack() {
        Preferences::setInt("timerHelpShown", 1);
        game.tapWhenReady("Attack");
        game.waitUntil("play", [] { return GameEngine::Instance().EngineState() == State::State_Play; });
    }
    void playUntilTheTimeOffer() {
        startAttack();
        // Changes the clock directly, so that the offer comes up without a whole attack being
        // played.
        TimerHandler::Instance().addCurrentTime(59);
        game.waitFor("Watch");
    }
};

TEST_F(Offers, EachKindOfPackIsGrantedOnceItIsConfirmed) {
    ApiPlayer stored = reachVillage(game, {.coins = 1000});
    game.tapWhenReady("Coins");
    // The first purchase is cancelled at the confirmation and must leave the 1000 coins alone;
    // only the second is confirmed.
    game.tapWhenReady("Buy COIN_1");
    game.tapWhenReady("Cancel");
    EXPECT_EQ(player().Coins(), 1000);
    game.tapWhenReady("Buy COIN_1");
    game.tapWhenReady("Buy");
    game.wait(2s);
    // The reward is read from the store's own product, so the test holds for any price list; the
    // next check only makes sure that it is more than 99,000 coins.
    const int64_t coins = 1000 + store().getProdcut(ShopItemType::COIN_1).reward;
    EXPECT_GT(coins, 100'000);
    EXPECT_EQ(UIHandler::Instance().coinsText->text(), Util::getCurrencyString(coins));
    EXPECT_EQ(UIHandler::Instance().currentPage, PAGE::ShopPopup);

    store().purchase(ShopItemType::GIFTS_1);
    game.tapWhenReady("Buy");
    // The pack adds 5, as the popup test below shows by starting from 0, so 10 means that the
    // player began with 5.
    EXPECT_EQ(player().IngameGiftsCount(), 10);

    store().purchase(ShopItemType::ENERGY_1);
    game.tapWhenReady("Buy");
    game.wait(3s);
    EXPECT_TRUE(game.shows("+10Energies"));
    EXPECT_EQ(UIHandler::Instance().currentPage, PAGE::None);
    // The total covers the three confirmed purchases. The cancelled one must not be in it.
    EXPECT_NEAR(AnalyticsData::TotalPurchases, 2.97, 0.001);
    // Fetches the profile from the server again, which proves that the purchases were saved and
    // not merely held in memory.
    const std::string profile = stored.start().dump();
    EXPECT_NE(profile.find(R"("Energies":20)"), std::string::npos);
    EXPECT_NE(profile.find(R"("Coins":)" + std::to_string(coins)), std::string::npos);
}

TEST_F(Offers, NothingComesOfAnUnknownProductOrAStoreThatIsDown) {
    cutOff("store");
    reachVillage(game);
    // Drops what reaching the village has sent, so that the checks below see only what these two
    // purchases cause.
    proxy.forgetRequests();
    store().acutalConsumePurchase("com.example.unknown");
    store().purchase(ShopItemType::ENERGY_1);
    game.wait(0.5s);
    EXPECT_FALSE(game.canTap("Buy"));
    EXPECT_TRUE(proxy.requests("Purchased").empty() && proxy.requests("UpdateProfile").empty());
}

TEST_F(Offers, TheConfigurationGoesByPositionAndLeavesCoinPacksToThePrices) {
    Purchaser shop;
    shop.prodcuts = {{.purchaseID = ShopItemType::ENERGY_1, .reward = 1},
                     {.purchaseID = ShopItemType::COIN_1, .increasePercenet = 50}};
    shop.calulateCoinsAsPerValue(123'456);
    // There are three entries for two products. The key and the popular mark of the second entry
    // land on the second product, whatever its PurchaseId says, and the third entry has no product
    // to go to.
    shop.setConfig(*Json::parse(R"({"Items":[{"PurchaseId":8,"Reward":7},
        {"PurchaseId":8,"PurchaseKey":"key","Reward":7,"IsPopular":true},{"PurchaseId":0,"Reward":7}]})"));
    EXPECT_EQ(shop.prodcuts[0].reward, 1);
    // The reward still comes from the value of 123,456 and the increase of 50 set above; the
    // entry's own Reward of 7 does not replace it.
    EXPECT_EQ(shop.getProdcut("key").reward, 61'500);
    EXPECT_TRUE(shop.getProdcut("key").isPopuplar);
}

TEST_F(Offers, AVideoPaysOnlyWhenItIsWatchedToTheEnd) {
    reachVillage(game, {.coins = 1000});
    store().purchase(ShopItemType::COIN_VIDEO);
    game.wait(2s);
    // Leaves the video before its end, which must pay nothing and still give the village back to
    // the player.
    game.back();
    game.wait(1s);
    EXPECT_EQ(player().Coins(), 1000);
    EXPECT_TRUE(game.canTap("Attack"));

    game.tap("Videos");
    game.tapWhenReady("WatchVideoCoin");
    game.tapWhenReady("Watch");
    watchToTheEnd();
    EXPECT_EQ(player().Coins(), 1000 + PlayerProfile::CoinsForVideo);
    game.wait(0.5s);
    store().purchase(ShopItemType::GIFTS_VIDEO);
    watchToTheEnd();
    // One box for the video on top of the 5 the player began with.
    EXPECT_EQ(player().IngameGiftsCount(), 6);
    EXPECT_TRUE(proxy.requests("CloseSession").empty()) << "a video is no end of the visit";
}

TEST_F(Offers, WithoutALoadedVideoADialogSaysSo) {
    cutOff("ads");
    reachVillage(game);
    store().purchase(ShopItemType::ENERGY_VIDEO);
    game.waitFor("OK");
    EXPECT_TRUE(game.shows("No Ads!!"));
}

TEST_F(Offers, ATimeVideoResumesTheAttack) {
    reachVillage(game, {.matches = 4});
    playUntilTheTimeOffer();
    game.tap("Watch");
    watchToTheEnd();
    game.wait(6s);
    EXPECT_EQ(GameEngine::Instance().EngineState(), State::State_Play);
    // Accepts 1 to 5 seconds used up out of the extra time, although 6 have passed since the video
    // ended, because the attack does not resume at once.
    EXPECT_NEAR(TimerHandler::getRemainingTime(), PlayerProfile::extraTimeForVideo - 3, 2);
}

TEST_F(Offers, ATimeVideoResumesTheAttackThoughNobodyAsksForTheServersTime) {
    reachVillage(game, {.matches = 4});
    playUntilTheTimeOffer();
    game.tap("Watch");
    game.wait(1s);
    // While a level loads, the return to the foreground sends no request.
    LoadAssetBundle::Instance().loadingContent = true;
    proxy.forgetRequests();
    game.waitUntil(
        "the attack", [] { return GameEngine::Instance().EngineState() == State::State_Play; }, 12s);
    // Confirms the premise: the attack came back without the request, so its return does not hang
    // on that reply.
    EXPECT_TRUE(proxy.requests(ServicePaths::GetCountry).empty());
}

TEST_F(Offers, TheOutOfGiftsPopupHoldsTheClockAndClosesOnEveryPayout) {
    reachVillage(game, {.matches = 10});
    startAttack();
    // Each row gives the offer, the button that answers it and the gift boxes expected afterwards.
    // A null answer lets the video run to its end, which pays 1, while closing it early pays 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Buy GIFTS_1", "Buy", 5}, {"Buy GIFTS_VIDEO", "Close", 0}, {"Buy GIFTS_VIDEO", nullptr, 1}};
    for (const auto& [offer, answer, boxes] : cases) {
        // The popup belongs to an empty stock, so each round has to empty it again after the
        // payout of the round before.
        player().setIngameGiftsCount(0);
        game.tapWhenReady("Gift box");
        const auto timeLeft = TimerHandler::getRemainingTime();
        game.tapWhenReady(offer);
        if (answer) game.tapWhenReady(answer);
        game.waitUntil(
            "the popup to close", [] { return !UIHandler::isUiActive; }, 8s);
        game.wait(0.5s);
        EXPECT_EQ(player().IngameGiftsCount(), boxes) << offer;
        EXPECT_NEAR(TimerHandler::getRemainingTime(), timeLeft, 1.5) << offer;
    }
}

TEST_F(Offers, ATimeVideoThatFailsToShowEndsTheAttack) {
    reachVillage(game, {.matches = 4});
    playUntilTheTimeOffer();
    // The outage begins only once the offer is up, so that it strikes when the video is to be
    // shown and not earlier.
    cutOff("video");
    game.tap("Watch");
    game.waitUntil(
        "the result", [] { return UIHandler::Instance().currentPage == PAGE::ResultScreen; }, 5s);
    EXPECT_FALSE(AdsManager::isAdShowing);
}

TEST(EnergyVideos, TheCapHoldsAcrossARestartUntilItsWindowEnds) {
    const TempFolder device;
    const auto offersEnergy = [](DriverProcess& game) {
        game.tapWhenReady("Videos");
        game.run("wait 0.5");
        return game.canTap("WatchVideoEnergy");
    };
    // The fixture makes a new village here. The second process gets none and has to find its state
    // in the folder.
    DriverProcess first(device.path(), {}, {"--fixture", "{}"});
    for (int video = 0; video < 3; ++video) {
        ASSERT_TRUE(offersEnergy(first));
        first.run("tap WatchVideoEnergy");
        first.tapWhenReady("Watch");
        first.run("wait 7");
    }
    // Three videos at one energy each, on top of the 10 at the start.
    EXPECT_EQ(first.look()["energies"].asInt(), 13);
    EXPECT_FALSE(offersEnergy(first));
    first.quit();

    DriverProcess second(device.path());
    EXPECT_FALSE(offersEnergy(second));
    // The time away has to outlast the cap's window; after it the energy video is on offer again.
    for (const char* command : {"wait 3", "away 43300", "wait 3"}) second.run(command);
    second.tapWhenReady("Energy");
    second.tapWhenReady("Buy ENERGY_VIDEO");
    second.run("wait 1");
    EXPECT_TRUE(second.shows("A local video"));
}

}  // namespace
}  // namespace support
