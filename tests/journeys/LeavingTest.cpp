// Whatever way the player leaves, the next start finds what they last saw.

#include "attack/powers/InGameGiftReward.h"
#include "attack/powers/PowerAddder.h"
#include "attack/result/ResultScreenHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Clock.h"
#include "platform/storage/Preferences.h"
#include "screens/shop/ShopItemType.h"
#include "services/store/Purchaser.h"
#include "support/game/Autopilot.h"
#include "support/game/DriverProcess.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

// Compares what the player saw with what survives a quit. A test brings the game into some state,
// takes seen() before quitting and hands it to quitAndExpectKept(), which asks the server first
// and a fresh process afterwards.
class Leaving : public ProxiedGameTest {
protected:
    static PlayerProfile& player() { return PlayerProfile::getInstace(); }

    /// What the player sees now, with the winnings of a result page that is still open.
    static Json seen() {
        // On an open result page the winnings are not yet part of Coins(), so they are added here.
        // With 1,000 coins and 500 earned, the player is expected to come back to 1,500.
        const bool onResult = UIHandler::Instance().currentPage == PAGE::ResultScreen;
        const double winnings = onResult ? static_cast<double>(ResultScreenHandler::actualCoinsEarned) : 0;
        return Json::object({{"coins", player().Coins() + winnings},
                             {"energies", player().CurrentEnergies()},
                             {"giftBoxes", player().IngameGiftsCount()},
                             {"pieces", describeMap()}});
    }

    /// Quits straight away; then the server's copy and the next start must both be what the player saw.
    void quitAndExpectKept(ApiPlayer& server, const Json& left) {
        // No frame or wait comes between the quit and the question to the server, so a save that
        // arrives late shows up as a failure.
        game.quit();
        const Json stored = server.start();
        EXPECT_EQ(stored["Coins"].asDouble(), left["coins"].asDouble());
        EXPECT_EQ(stored["Energies"].asDouble(), left["energies"].asDouble());
        EXPECT_EQ(stored["INGAME_GIFTS_COUNT"].asInt64(), left["giftBoxes"].asInt64());
        closeGame();

        // A new process on the same folder stands for the next start. It gets no fixture, so its
        // values can only come from what was stored.
        DriverProcess again(folder.path());
        again.run("wait 8");
        const Json look = again.look();
        for (const char* key : {"coins", "energies", "giftBoxes"}) {
            EXPECT_EQ(look[key].asDouble(), left[key].asDouble()) << key;
        }
        // The pieces are compared as text, so their order has to match as well as their content.
        EXPECT_EQ(again.run("map")["pieces"].dump(), left["pieces"].dump());
    }

    void gainCoinsAndEnergies() {
        PowerAddder::Instance().addReward({.giftType = INGAME_GIFT::IN_GAME_GIFT_COIN_1, .count = 777});
        PowerAddder::Instance().addReward({.giftType = INGAME_GIFT::IN_GAME_GIFT_ENERGY, .count = 3});
        // One frame lets the game take in the rewards before the caller looks at the totals.
        game.frame();
    }
};

TEST_F(Leaving, GiftsThatLandOverAnOpenPageOutlastAQuit) {
    ApiPlayer server = reachVillage(game, {.matches = 10, .buildings = 3});
    game.tapWhenReady("Coins");
    gainCoinsAndEnergies();
    // The gifts must not have closed the shop page, or the test would quit from the plain village
    // instead.
    ASSERT_EQ(UIHandler::Instance().currentPage, PAGE::ShopPopup);
    quitAndExpectKept(server, seen());
}

TEST_F(Leaving, WithoutANetworkTheGameStillClosesAtOnce) {
    reachVillage(game, {.matches = 10});
    game.tapWhenReady("Coins");
    gainCoinsAndEnergies();
    proxy.fail("", Fault::drop(), FaultProxy::Always);
    // The clock starts after the fault is in place and covers the quit alone, which has to return
    // in under 200 milliseconds.
    const int64_t start = Clock::nowMillis();
    game.quit();
    EXPECT_LT(Clock::nowMillis() - start, 200);
    // Without this check, a game that sent no such request at all would pass the time limit too.
    EXPECT_FALSE(proxy.requests("BuildingsAvailableToDestory").empty());
}

TEST_F(Leaving, GiftsThatLandOnTheResultPageOutlastAQuit) {
    ApiPlayer server = reachVillage(game, {.matches = 10, .buildings = 3});
    // The map is described before the attack, because the next start is expected to show the
    // player's own village again. This copy later replaces the pieces that seen() finds on the
    // result page.
    const Json village = describeMap();
    game.tapWhenReady("Attack");
    Autopilot::steerToResult(game);
    game.wait(5s);
    gainCoinsAndEnergies();
    // With no winnings, the check that they outlast the quit would prove nothing.
    ASSERT_GT(ResultScreenHandler::actualCoinsEarned, 0);
    quitAndExpectKept(server, Json(seen()).set("pieces", village));
}

TEST_F(Leaving, BoughtGiftBoxesReachTheServerWithTheirPurchase) {
    ApiPlayer server = reachVillage(game, {.matches = 10});
    // The expected count is worked out before the purchase: the boxes held now plus the product's
    // reward.
    const int64_t boxes = player().IngameGiftsCount() + Purchaser::Instance().getProdcut(ShopItemType::GIFTS_1).reward;
    Purchaser::Instance().purchase(ShopItemType::GIFTS_1);
    game.tapWhenReady("Buy");
    game.frame();
    ASSERT_EQ(player().IngameGiftsCount(), boxes);
    // Counted before the quit, so the new total has to have been sent with the purchase, once, and
    // not by the save on leaving.
    EXPECT_EQ(proxy.requests(R"("INGAME_GIFTS_COUNT":)" + std::to_string(boxes)).size(), 1u);
    quitAndExpectKept(server, seen());
}

/// A row of the out-of-gifts popup, and the answer to the store's or the video's question, if any.
struct GiftOffer {
    const char* name;
    const char* row;
    const char* answer;

    friend void PrintTo(const GiftOffer& offer, std::ostream* out) { *out << offer.name; }
};

class GiftBoxes : public Leaving, public testing::WithParamInterface<GiftOffer> {};

TEST_P(GiftBoxes, GainedDuringAnAttackOutlastAQuit) {
    ApiPlayer server = reachVillage(game, {.matches = 10});
    const Json village = describeMap();
    Preferences::setInt("timerHelpShown", 1);
    game.tapWhenReady("Attack");
    game.waitUntil("play", [] { return GameEngine::Instance().EngineState() == State::State_Play; });
    // With no boxes left, tapping the gift box leads to the popup with the offers. It also makes
    // any count above zero proof that the offer has paid out.
    player().setIngameGiftsCount(0);
    game.tapWhenReady("Gift box");
    game.tapWhenReady(GetParam().row);
    // A null answer means that no question follows the row, as with the video.
    if (GetParam().answer) game.tapWhenReady(GetParam().answer);
    game.waitUntil("the boxes", [] { return player().IngameGiftsCount() > 0; });
    quitAndExpectKept(server, Json(seen()).set("pieces", village));
}

INSTANTIATE_TEST_SUITE_P(Offers, GiftBoxes,
                         testing::Values(GiftOffer{"Bought", "Buy GIFTS_2", "Buy"},
                                         GiftOffer{"Watched", "Buy GIFTS_VIDEO", nullptr}),
                         [](const auto& offer) { return std::string(offer.param.name); });

TEST_F(Leaving, EnergiesGainedDuringAnAttackOutlastAQuit) {
    ApiPlayer server = reachVillage(game, {.matches = 10});
    Preferences::setInt("timerHelpShown", 1);
    game.tapWhenReady("Attack");
    game.waitUntil("play", [] { return GameEngine::Instance().EngineState() == State::State_Play; });
    PowerAddder::Instance().addReward({.giftType = INGAME_GIFT::IN_GAME_GIFT_ENERGY, .count = 3});
    game.frame();
    // Read before the quit, as the figure the server has to hold. This test asks the server only
    // and starts no second game.
    const double energies = player().CurrentEnergies();
    game.quit();
    EXPECT_EQ(server.start()["Energies"].asDouble(), energies);
}

TEST(Terminating, TheDriverLeavesByTheQuitRoad) {
    const TempFolder folder;
    DriverProcess game(folder.path(), {}, {"--fixture", "{}"});
    game.run("wait 1");
    EXPECT_EQ(game.terminate(), 0);
}

}  // namespace
}  // namespace support
