/*
 * Plays attacks in the running game and checks what they earn, cost and leave behind. The tests
 * run the autopilot up to the result page, read the outcome there and only then leave the page.
 * Coins and energies are compared with the server's copy in one test and with a second process on
 * the same folder in another. The idle test runs without the autopilot's steering, to show that
 * winning takes some play.
 */
#include <set>

#include "attack/Attack.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/result/ResultScreenHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/Autopilot.h"
#include "support/game/DriverProcess.h"
#include "support/game/GameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

using FirstMatches = GameTest;

TEST_F(FirstMatches, ANewPlayerWinsTheTutorialAndTheScriptedMatchesAndThenMeetsTheServersVillages) {
    Autopilot::playTutorial(game);
    // Counting starts at 2 because the tutorial was match 1, so the six rounds here bring the
    // total below to 7.
    for (int match = 2; match <= 7; ++match) {
        game.tapWhenReady("Attack");
        Autopilot::steerToResult(game);
        EXPECT_TRUE(ObjectiveHandler::isObjectiveCompleted()) << "match " << match;
        Autopilot::leaveResult(game);
    }
    EXPECT_EQ(AnalyticsData::totalMatches, 7);
    EXPECT_GT(OppProfileData::getInstace().UserId(), 0);
}

TEST_F(FirstMatches, TheServerHoldsWhatAttacksAndRaidsEarnedWithAndWithoutABet) {
    ApiPlayer server = reachVillage(game, {.energies = 100, .matches = 8});
    const PlayerProfile& player = PlayerProfile::getInstace();
    std::set<std::pair<bool, int>> played;
    // Each attack is filed as a pair of raid or not and multiplier, and the loop ends once four
    // different pairs have been seen. Thirty rounds at two energies or fewer cost at most 60, so
    // the 100 energies last.
    for (int match = 0; match < 30 && played.size() < 4; ++match) {
        // The bet goes on only after two kinds have been played without it. While it stays on, the
        // second condition keeps a further tap from switching it off.
        if (played.size() == 2 && player.BET_STATE() == Bet_State::State_Off) game.tapWhenReady("Bet");
        const double coins = player.Coins();
        game.tapWhenReady("Attack");
        Autopilot::steerToResult(game);
        played.insert({Attack::isRaid(), Attack::multiplier()});
        Autopilot::leaveResult(game);
        EXPECT_GE(player.Coins(), coins + ResultScreenHandler::actualCoinsEarned);
        const Json held = server.start();
        EXPECT_EQ(held["Coins"].asDouble(), player.Coins());
        EXPECT_EQ(held["Energies"].asDouble(), player.CurrentEnergies());
    }
    EXPECT_EQ(played.size(), 4u);
}

TEST_F(FirstMatches, APlayerWhoNeverPressesUsuallyLoses) {
    constexpr int Matches = 8;
    // One energy for each attack without a bet, so exactly enough for all eight.
    reachVillage(game, {.energies = Matches, .matches = 8});
    Preferences::setInt("timerHelpShown", 1);
    int won = 0;
    for (int match = 0; match < Matches; ++match) {
        game.tapWhenReady("Attack");
        // The condition also acts: it answers No to whatever offer comes up, since the result page
        // would otherwise not be reached.
        const auto isOver = [this] {
            if (game.canTap("No")) game.tap("No");
            return UIHandler::Instance().currentPage == PAGE::ResultScreen;
        };
        game.waitUntil("the result", isOver, 120s);
        won += ObjectiveHandler::isObjectiveCompleted();
        Autopilot::leaveResult(game);
    }
    // Two wins out of eight are still allowed, as opponents differ.
    EXPECT_LE(won, Matches / 4);
}

struct Stake {
    const char* name;
    int matches, multiplier;

    friend std::ostream& operator<<(std::ostream& out, const Stake& stake) { return out << stake.name; }
};

class Winnings : public GameTest, public testing::WithParamInterface<Stake> {};

TEST_P(Winnings, AreAllThereAfterARestart) {
    reachVillage(game, {.matches = GetParam().matches});
    if (GetParam().multiplier > 1) game.tapWhenReady("Bet");
    // A bet counts from the next opponent.
    while (Attack::multiplier() != GetParam().multiplier) Autopilot::playAttack(game);

    const Json before = game.look();
    Autopilot::playAttack(game);
    const Json left = game.look();
    ASSERT_GT(ResultScreenHandler::actualCoinsEarned, 0);
    EXPECT_EQ(left["coins"].asInt64(), before["coins"].asInt64() + ResultScreenHandler::actualCoinsEarned);
    EXPECT_EQ(left["energies"].asInt(), before["energies"].asInt() - GetParam().multiplier);
    // The first game is closed before the second starts, so what the second shows has to come from
    // what was kept.
    closeGame();

    DriverProcess again(folder.path());
    again.run("wait 8");
    for (const char* key : {"userId", "coins", "energies", "matches"}) EXPECT_EQ(again.look()[key], left[key]) << key;
}

INSTANTIATE_TEST_SUITE_P(Stakes, Winnings,
                         testing::Values(Stake{"BotAttack", 0, 1}, Stake{"BotRaid", 2, 1}, Stake{"NoBet", 8, 1},
                                         Stake{"Bet", 8, 2}));

}  // namespace
}  // namespace support
