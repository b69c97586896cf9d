/*
 * Puts raid reports into the notification queue and checks their effect on coins, buildings and
 * the revenge log. The fixture prepares a village with 1000 coins and three buildings, and the
 * reports are built from that village as it stands. They take effect while the queue works through
 * them, so the tests let the banners pass before they check coins or the log.
 */
#include "core/engine/GameEngine.h"
#include "core/records/OppProfileData.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"
#include "screens/ScreenTest.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "village/inventory/DefenceManager.h"

using namespace support;

namespace {

using enum NOTIFICATION_TYPE;

class News : public ScreenTest {
protected:
    News() { reachVillage(game, {.coins = 1000, .buildings = 3}); }

    // Buildings and defences travel in a report as JSON, compressed with bzip2 and written as
    // base64, so plain text in their place cannot be unpacked.
    static std::string packed(const Json& json) { return toBase64(bzip2Compress(json.dump())); }

    /// A raid that ruins the first building.
    static NOTIFICATIN_DATA raid(std::string attacker, std::string coins) {
        // The ruin is copied from the player's own first building, so the village must have one
        // when the report is made.
        const Json intact = player().getPostionsJson();
        const Json ruined = Json::array({Json(intact[0]).set("isDamaged", true)});
        return {NOTIFICATION_RAIDED_USER,         packed(ruined), std::move(attacker), "Rex", std::move(coins), "",
                packed(DefenceManager::getJson())};
    }

    static void push(NOTIFICATIN_DATA report) {
        InGameNotifcationmanager::Instance().addNotification(std::move(report));
    }

    void letBannersPass() {
        game.waitUntil("the banners to pass", [] { return !InGameNotifcationmanager::isShowingNotification; });
    }
};

TEST_F(News, UnreadableReportsNeverBlockTheQueue) {
    NOTIFICATIN_DATA garbled = raid("8", "500");
    garbled.profileJson = "not packed";
    for (const auto& report :
         {raid("nobody", "lots"), raid("7", "-400"), garbled, NOTIFICATIN_DATA{}, raid("9", "250")})
        push(report);
    letBannersPass();

    // Only the last raid takes coins: 1000 - 250 = 750. The word for an amount, the negative
    // amount and the 500 of the garbled report change nothing.
    EXPECT_EQ(player().Coins(), 750);
    // The reports name the same first building, so three buildings become two however many raids
    // are read.
    EXPECT_EQ(player().getCountOfBuildingAvailableToDestroy(), 2);
    std::vector<int64_t> attackers;
    for (const auto& entry : PlayerProfile::revengeLogs) attackers.push_back(entry->UserId());
    // The newest attacker comes first. A bad amount or an unreadable village still leaves an
    // entry, but a report without a numeric user id leaves none.
    EXPECT_EQ(attackers, (std::vector<int64_t>{9, 8, 7}));
}

TEST_F(News, AReportWaitsForTheVillageAndSparesAShieldedPlayer) {
    FtueManager::setDoNotAttack(true);
    // The result screen is not the village, so the report must stay in the queue. It appears once
    // the state is the menu and the queue is asked to show it.
    GameEngine::Instance().setEngineState(State::State_Result);
    push(raid("7", "250"));
    game.wait(1s);
    EXPECT_FALSE(game.shows("Rex"));

    GameEngine::Instance().setEngineState(State::State_menu);
    InGameNotifcationmanager::Instance().showNotification();
    game.wait(1s);
    EXPECT_TRUE(game.shows("Rex raided your Village and stole 250"));
    letBannersPass();
    // The banner tells of 250 stolen coins, but the shield keeps all 1000 and leaves nothing to
    // avenge.
    EXPECT_EQ(player().Coins(), 1000);
    EXPECT_TRUE(PlayerProfile::revengeLogs.empty());
}

TEST_F(News, TheLogShowsNamesAsTheyAreAndOffersRevengeOnlyOnceAndWithEnergy) {
    const std::string name = "<size=300>Coins</size>";
    NOTIFICATIN_DATA report = raid("7", "250");
    report.userName = name;
    push(report);
    push(raid("8", "0"));
    letBannersPass();
    // Entry 0 is the newest, the raid by 8. Its revenge is therefore used up in the first row,
    // while the raid by 7 in the second can still be avenged.
    PlayerProfile::removeRevengeLog(*PlayerProfile::revengeLogs[0]);

    openFromMenu("Attack Logs");
    EXPECT_TRUE(game.shows(name + " stole 250"));
    EXPECT_FALSE(game.canTap("Revenge 1"));
    EXPECT_TRUE(game.canTap("Revenge 2"));
    // Opening the page brings this count to 0 although a revenge is still on offer, so it does not
    // tell how many are left.
    EXPECT_EQ(PlayerProfile::getRevengeLogsCount(), 0);
    game.back();
    player().setDefaultEnergies(0);
    openFromMenu("Attack Logs");
    EXPECT_FALSE(game.canTap("Revenge 2"));
}

}  // namespace
