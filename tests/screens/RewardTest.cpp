/*
 * Plays the game through its reward screens: energy refills, coins for coming back, the daily
 * wheel, the level-up popup and the move to the next village. A test enters the village with a
 * chosen profile, lets time pass through game.away, game.wait or a backdated stored time, and then
 * compares the player, the current page or the profile that a new start reads. The game keeps its
 * state in singletons and static members, so the order of set-up, passing time and taps decides
 * what a test sees.
 */
#include "core/records/OppProfileData.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "protocol/ServicePaths.h"
#include "screens/ScreenTest.h"
#include "screens/rewards/LevelUP.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "screens/wheel/SpinWheel.h"
#include "support/game/Autopilot.h"
#include "village/inventory/DefenceManager.h"

using namespace support;

namespace {

constexpr int64_t Minute = Util::MINUTES_TO_MILLISECEOND, Hour = Util::HOURS_TO_MILLISECEOND;

class Rewards : public ScreenTest {
protected:
    // Puts a stored time millis before the game's present, so that a wait seems to have gone by
    // while the clock itself stays where it is.
    static void backdate(const char* key, int64_t millis) { Util::storeTime(key, Util::getCurrentMillis() - millis); }

    /// Coins, energies and defences, in the order of the kinds of prize.
    static std::array<double, 3> wealth() {
        // spin() uses the type of a prize as index into this array, so another order here would
        // add rewards to the wrong entry.
        return {player().Coins(), player().CurrentEnergies(),
                static_cast<double>(DefenceManager::defenceElements.size())};
    }

    /// Spins until the wheel stands; gives the wealth that the prize under the pointer should lead to.
    std::array<double, 3> spin() {
        // Read before the tap, since the prize must be added to what the player had before the
        // spin.
        auto expected = wealth();
        const SpinWheel& wheel = *findComponent<SpinWheel>();
        game.tapWhenReady("Spin");
        // Back is pressed while the wheel turns; the page check below shows that it does not close
        // the wheel then.
        game.back();
        game.waitUntil("the wheel to stop", [&wheel] { return !wheel.IsSpinning(); });
        EXPECT_EQ(page(), PAGE::LuckyWheel);
        // The pointer is at the top, so the text with the greatest y names the prize. Its index is
        // used for wheel.prize too, which works only while both lists run in the same order.
        const auto topmost = std::ranges::max_element(
            wheel.prizeTexts, {}, [](const Ref<Text>& text) { return text->object().position().y; });
        const SPIN_ITEM& prize = wheel.prize[topmost - wheel.prizeTexts.begin()];
        expected[static_cast<size_t>(prize.type)] += static_cast<double>(prize.reward);
        return expected;
    }
};

TEST_F(Rewards, EnergyRefillsByWholeIntervalsUpToTheCap) {
    ApiPlayer saved = reachVillage(game, {.energies = 4});
    // The first 29 minutes bring nothing, so an interval is longer than that, and 66 minutes alone
    // cannot hold three. The step from 4 to 7 therefore needs the 29 minutes carried over. The 600
    // minutes stop at the cap of 10.
    const struct {
        int minutesAway;
        double energies;
    } steps[] = {{29, 4}, {66, 7}, {26, 7}, {600, 10}};
    for (const auto& step : steps) {
        game.away(std::chrono::minutes(step.minutesAway));
        game.wait(3s);
        EXPECT_EQ(player().CurrentEnergies(), step.energies) << step.minutesAway;
    }
    // Reads the profile through a new start, so the refill must have been saved and not only
    // shown.
    EXPECT_EQ(saved.start()["Energies"].asInt(), 10);
}

TEST_F(Rewards, ComingBackPaysOnceAndThenOpensTheWheel) {
    // Comes before reachVillage, so that the long absence is on record when the village is
    // entered.
    backdate("LastGameOpenTIme", 9 * Hour);
    ApiPlayer saved = reachVillage(game, {.coins = 0, .matches = 1, .dailyBonus = true});
    const int64_t coins = static_cast<int64_t>(OppProfileData::getInstace().MinRaidCoins() / 3);
    // The player starts with 0 coins, so a reward of 0 would let the checks below pass without a
    // payment.
    ASSERT_GT(coins, 0);

    game.tapWhenReady("Collect");
    // The second tap follows after only 0.2 seconds, and the coins must still be paid once.
    game.wait(0.2s);
    game.tap("Collect");
    game.waitFor("Spin");
    EXPECT_EQ(saved.start()["Coins"].asInt64(), coins);
    EXPECT_EQ(player().Coins(), coins);
    EXPECT_EQ(player().IngameGiftsCount(), 6);
}

TEST_F(Rewards, AMissingOrShortWindowNeverMatches) {
    reachVillage(game);
    // One window is empty and one holds a single number, so neither gives both a start and an end.
    RewardTimeChecker::setConfig(
        Json::object({{"First_Reward_Time", Json::array()}, {"Third_Reward_Time", Json::array({1})}}));
    backdate("LastGameOpenTIme", 100 * Hour);
    RewardTimeChecker::Instance().checkTimeReward();
    EXPECT_FALSE(RewardPopupHandler::isRewardAvailableToCollect);
}

TEST_F(Rewards, TheDailyWaitMayBeLong) {
    reachVillage(game);
    // 1000 hours are 3,600,000,000 milliseconds, more than a signed 32-bit number holds. The bonus
    // is set one minute short of that: after 2 seconds it is still closed, after 62 it is open.
    PlayerProfile::DAILY_REWARDS_TIME_IN_HOURS = 1000;
    backdate("LastDailyBonus", 1000 * Hour - Minute);
    game.wait(2s);
    EXPECT_FALSE(RewardTimeChecker::dailyBonusAvailable);
    game.wait(60s);
    EXPECT_TRUE(RewardTimeChecker::dailyBonusAvailable);
}

TEST_F(Rewards, TheWheelGrantsThePrizeUnderThePointerOnceADay) {
    reachVillage(game, {.dailyBonus = true});
    openFromMenu("Daily Bonus");
    for (int day = 0; day < 6; ++day) {
        DefenceManager::defenceElements.clear();
        const auto expected = spin();
        game.wait(2s);
        // The prize is in by now; tapping again and waiting 8 seconds must not add a second one.
        tapAndWait("Spin", 8s);
        EXPECT_EQ(wealth(), expected) << day;
        EXPECT_TRUE(game.shows("Next spin available in : 23h:59m"));
        game.away(24h);
        game.wait(2s);
    }
}

TEST_F(Rewards, ClosingTheWheelAsThePrizePopsInStillGrantsIt) {
    reachVillage(game, {.dailyBonus = true});
    openFromMenu("Daily Bonus");
    const auto expected = spin();
    // Makes sure that the prize is still outstanding when Back is pressed, as otherwise the test
    // would prove nothing.
    ASSERT_NE(wealth(), expected);
    game.back();
    game.wait(3s);
    EXPECT_EQ(page(), PAGE::None);
    EXPECT_EQ(wealth(), expected);
}

TEST_F(Rewards, TheLevelUpPopupHoldsTheVillageOverAnOpenPage) {
    reachVillage(game);
    openFromMenu("Settings");
    LevelUP::Instance().enablePopUP(true);
    EXPECT_EQ(page(), PAGE::None);
    EXPECT_TRUE(UIHandler::isUiActive);
}

TEST_F(Rewards, AFinishedVillageLeadsToTheNextWithAChest) {
    // Twenty-five buildings make a village full, so level 4 ends at once and the saved XP becomes
    // 5.
    ApiPlayer saved = reachVillage(game, {.level = 4, .coins = 0, .buildings = 25});
    game.tapWhenReady("OK");
    game.tapWhenReady("Collect");
    game.tapWhenReady("Later");
    game.waitFor("Build");

    const Json profile = saved.start();
    EXPECT_EQ(profile["XP"].asInt(), 5);
    // Cutting to whole coins before dividing gives the same third as cutting afterwards: 10.9
    // leads to 3 either way.
    EXPECT_EQ(profile["Coins"].asInt64(), static_cast<int64_t>(OppProfileData::getInstace().MinRaidCoins()) / 3);
    EXPECT_EQ(profile["INGAME_GIFTS_COUNT"].asInt(), 7);
    EXPECT_FALSE(UIHandler::isUiActive);
}

TEST_F(Rewards, TheLastVillageShieldsThePlayerInsteadOfMovingOn) {
    ApiPlayer saved = reachVillage(game, {.level = 15, .buildings = 25});
    EXPECT_TRUE(game.shows("Well done!!"));
    // Drops the requests made so far, so that the check for a level-up sees only what the tap on
    // OK sends.
    proxy.forgetRequests();
    tapAndWait("OK");
    EXPECT_TRUE(proxy.requests(ServicePaths::LevelUp).empty());
    EXPECT_TRUE(saved.start()["doNotAttack"].asBool());
}

}  // namespace
