/*
 * Plays through the main screen with taps and the back key, then compares labels, pages and stored
 * values. Each test first reaches the village with a profile chosen for its case. Pages and
 * counters change over time, so the tests wait for a state or let some game time pass before they
 * look, above all when they expect that nothing appears.
 */
#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/EnumNames.h"
#include "platform/device/Device.h"
#include "platform/scene/App.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/PopupView.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

class MainScreen : public ProxiedGameTest {
protected:
    static UIHandler& ui() { return UIHandler::Instance(); }
    static PlayerProfile& player() { return PlayerProfile::getInstace(); }

    void waitForPage(PAGE page) {
        game.waitUntil(
            std::string(enumName(page)), [page] { return ui().currentPage == page; }, 3s);
    }
    /// "BET X2 costs X1"
    std::string pressBet() {
        game.tap("Bet");
        return ui().multiplierText->text() + " costs " + ui().multiplierTextAttackButton->text();
    }
};

TEST_F(MainScreen, ShowsTheProfileAndHidesTheBetFromBeginners) {
    reachVillage(game, {.level = 2,
                        .coins = 1'234'567,
                        .energies = 12,
                        .matches = 7,
                        .buildings = 7,
                        .damaged = 2,
                        .profile = Json::object({{"name", "<b>Coins"}})});
    // Twelve energies show as a full tank of ten plus two extra. The name must appear with its tag
    // as plain text, not as formatting.
    for (const char* text : {"1,234,567", "10/10", "+2Energies", "Lvl 2", "<b>Coins"})
        EXPECT_TRUE(game.shows(text)) << text;
    EXPECT_EQ(ui().currentStarsText->text(), "30");
    EXPECT_FALSE(game.canTap("Bet") || game.canTap("Refresh"));
}

TEST_F(MainScreen, EveryMenuEntryLeadsSomewhereAndTheBackKeyReturns) {
    reachVillage(game);
    const std::pair<const char*, PAGE> entries[] = {
        {"Shop", PAGE::ShopPopup},          {"Gifts", PAGE::GiftsPopUp},
        {"Attack Logs", PAGE::VillageNews}, {"Invite Friends", PAGE::InvitePopUP},
        {"Daily Bonus", PAGE::LuckyWheel},  {"Leaderboards", PAGE::LeaderBoardUI},
        {"Settings", PAGE::SettingsPopup}};
    for (const auto& [entry, page] : entries) {
        game.tapWhenReady("Menu");
        game.tapWhenReady(entry);
        waitForPage(page);
        game.wait(1s);
        game.back();
        waitForPage(PAGE::None);
    }
    // Achievements are recognised by a text on their sheet instead of by currentPage, so they stay
    // out of the table above.
    game.tapWhenReady("Menu");
    game.tapWhenReady("Achievements");
    game.waitUntil(
        "the achievements", [this] { return game.shows("Superstar"); }, 2s);
    game.back();
    game.wait(0.5s);
    EXPECT_TRUE(game.canTap("Menu")) << "the sheet's back key must not reach the game";
}

// The first back key opens the question and the second closes it without quitting. Only the later
// "Yes" ends the game, and it must close the session exactly once.
TEST_F(MainScreen, TheBackKeyAsksBeforeQuitting) {
    reachVillage(game);
    game.back();
    game.waitFor("Yes");
    game.back();
    game.wait(0.3s);
    EXPECT_FALSE(game.canTap("Yes"));

    game.back();
    game.tapWhenReady("Yes");
    game.waitUntil("the end", App::hasQuit, 2s);
    EXPECT_EQ(proxy.requests("CloseSession").size(), 1u);
}

TEST_F(MainScreen, TheRateDialogReturnsUntilThePlayerRates) {
    reachVillage(game);
    PopupView::Rate_Us();
    game.tapWhenReady("Later");
    PopupView::Rate_Us();
    game.tapWhenReady("Rate");
    EXPECT_EQ(Device::lastOpenedUrl(), Settings::current().storeUrl);
    // After "Rate" the call must show nothing. The short wait gives a wrongly opened dialog time
    // to appear.
    PopupView::Rate_Us();
    game.wait(0.3s);
    EXPECT_FALSE(game.canTap("Rate"));
}

// The flag is set directly, without a real chest. A refused page must also leave isUiActive false,
// or the screen would count as covered with no page open.
TEST_F(MainScreen, AWaitingRewardRefusesPages) {
    reachVillage(game);
    ChestPopupHandler::isChestAvailableToCollect = true;
    ui().ShowPage(PAGE::SettingsPopup);
    EXPECT_EQ(ui().currentPage, PAGE::None);
    EXPECT_FALSE(UIHandler::isUiActive);
}

TEST_F(MainScreen, ABetCountsFromTheNextOpponent) {
    reachVillage(game, {.coins = 10'000, .energies = 2, .matches = 10});
    game.waitFor("Bet");
    // Each press moves the bet on by one and wraps from X3 to X1. The price stays X1 because the
    // current opponent was found before the bet was chosen.
    for (const char* expected : {"BET X2 costs X1", "BET X3 costs X1", "BET X1 costs X1", "BET X2 costs X1"}) {
        EXPECT_EQ(pressBet(), expected);
    }
    EXPECT_TRUE(game.shows("from next opponent"));

    // The coins are exactly the price of a refresh.
    game.tap("Refresh");
    game.wait(2s);
    EXPECT_EQ(ui().coinsText->text(), "0");
    EXPECT_EQ(player().BET_STATE(), Bet_State::State_On);
    // With the new opponent the bet is in force, so the price follows it. The first press goes on
    // from X2, the last choice before the refresh.
    for (const char* expected : {"BET X3 costs X3", "BET X1 costs X1", "BET X2 costs X2", "BET X3 costs X3"}) {
        EXPECT_EQ(pressBet(), expected);
    }
    EXPECT_EQ(Preferences::getString("betOnUserId"), std::to_string(OppProfileData::getInstace().UserId()));

    // The bet now stands at X3 but only 2 energies are left, so the attack opens a page instead
    // and takes nothing.
    game.tap("Attack");
    waitForPage(PAGE::KeepPlayingPoup);
    EXPECT_EQ(player().CurrentEnergies(), 2);
}

TEST_F(MainScreen, CoinsCountUpAndTheirSpritesReturnToThePool) {
    reachVillage(game, {.coins = 1000});
    game.wait(2s);
    CoinAdder& rewards = CoinAdder::Instance();
    // The pool is compared with its own earlier size, so the test does not depend on how many
    // sprites it holds.
    const size_t idle = rewards.pool.size();
    ui().evaluateCoins(6000, true, "Test");
    rewards.addCoin({400, 300}, 10, EffectType::TYPE_COIN_MAIN_MENU, true);
    // The label still shows the old sum here: it has to climb from 1,000 to 7,000 over time, not
    // jump. Half a second later it is still on its way with ten sprites out, and after two seconds
    // both are done.
    EXPECT_EQ(ui().coinsText->text(), "1,000");
    game.wait(0.5s);
    EXPECT_EQ(rewards.pool.size(), idle - 10);
    EXPECT_NE(ui().coinsText->text(), "7,000");
    game.wait(1.5s);
    EXPECT_EQ(ui().coinsText->text(), "7,000");
    EXPECT_EQ(rewards.pool.size(), idle);
    EXPECT_EQ(rewards.coinsMainMenuEndPOint->scale(), Vec2(1));
}

}  // namespace
}  // namespace support
