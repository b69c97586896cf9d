#include <set>

#include "attack/Attack.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/result/ResultScreenHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/Autopilot.h"
#include "support/game/GameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

using FirstMatches = GameTest;

TEST_F(FirstMatches, ANewPlayerWinsTheTutorialAndTheScriptedMatchesAndThenMeetsTheServersVillages) {
    Autopilot::playTutorial(game);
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
    for (int match = 0; match < 30 && played.size() < 4; ++match) {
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

}  // namespace
}  // namespace support
