/*
 * Checks the life of a profile: creation, saving, access, linking to an account, deletion and
 * levelling up. Players act through requests as a game would, and each result is read back from
 * the server, sometimes after a restart or from another device. A player is known by id, device
 * token, session cookie and perhaps an account, and many tests change one of these to see what the
 * others still allow. Repeated requests must give the same result as the first.
 */
#include "support/ServerTest.h"

namespace server_test {
namespace {

using Profiles = ServerTest;

// Adds up the prices of each step of each kind of building, which is the cost of a whole village.
double totalPrice(const Json& reply) {
    double sum = 0;
    for (const auto& kind : reply["factoriesPrize"].members()) {
        for (const auto& price : kind.value.members()) sum += price.value.asDouble();
    }
    return sum;
}

TEST_F(Profiles, ANewPlayerGetsAllThatTheGameReadsAndOnlyOneProfile) {
    Player player = device();
    // The name holds a quote and an SQL command, and must come back unchanged as plain text.
    const Answer first = player.start({{"avtar", 3}, {"name", "Ann'); DROP TABLE profiles;--"}, {"doNotAttack", true}});
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(player.http.cookie.starts_with("PHPSESSID="));
    EXPECT_EQ(first["time"], StartTime);
    EXPECT_EQ(first["config"]["Version"], ZEPHRUN_VERSION);
    EXPECT_EQ(first["config"]["ProfileConstants"].size(), 19u);
    // Levels count from 1 and the array from 0, so entry 6 belongs to level 7.
    EXPECT_EQ(first["config"]["AssetHashSet"][6], Json::object({{"xp", 7}, {"hash", "hash7"}}));
    EXPECT_EQ(first["profile"]["name"], "Ann'); DROP TABLE profiles;--");
    EXPECT_EQ(first["profile"]["FtueComplete"], false);
    EXPECT_GE(first["profile"]["Coins"].asDouble(), first["factoriesPrize"]["5"]["1"].asDouble());
    EXPECT_GT(first["opponenetProfile"]["userId"].asInt64(), 0);

    // The reply got lost: the game asks again, still without id and cookie.
    player.id = -1;
    // Only the device token is left now, and it must lead back to the first profile instead of
    // making another.
    player.http.cookie.clear();
    EXPECT_EQ(player.start()["profile"], first["profile"]);
}

TEST_F(Profiles, SavesAndSessionsSurviveARestart) {
    Player player = guest();
    const Members saved = {{"Coins", 1234.5},         {"Energies", 3},
                           {"positions", village(7)}, {"defenceData", defences({mine(1, 2)})},
                           {"AnalyticsData", "eJw="}, {"GiftsSentData", "eJx="},
                           {"LastDailyBonus", -1},    {"FtueIndex", 18},
                           {"NotifyMe", false},       {"INGAME_GIFTS_COUNT", 2},
                           {"doNotAttack", false},    {"avtar", 5}};
    ASSERT_TRUE(player.save(saved).ok());
    restart();
    // Goes out under the session from before the restart, so the cookie must still hold. The game
    // may send the last two fields, but their values are not taken over.
    ASSERT_TRUE(
        player
            .save({{"LastSavedTime", StartTime}, {"BuildingsAvailableToDestory", 99}, {"picUrl", "http://elsewhere/"}})
            .ok());

    const Json profile = player.start()["profile"];
    for (const auto& [key, value] : saved) EXPECT_EQ(profile[key], value) << key;
    EXPECT_EQ(profile["LastSavedTime"], StartTime);
    // Counted from the seven buildings saved before, not taken from the 99 that was sent.
    EXPECT_EQ(profile["BuildingsAvailableToDestory"], 7);
    EXPECT_EQ(profile["picUrl"], "");
}

TEST_F(Profiles, UnfitSavesChangeNothing) {
    Player player = guest();
    const Json before = player.profile();
    // Each entry breaks one rule: a wrong type, a value out of range, a malformed building or
    // mine, a false identity or key, or too much data.
    const std::vector<Json::Member> mistakes{{"Coins", "12"},
                                             {"Coins", -1},
                                             {"Energies", 1e300},
                                             {"avtar", 9},
                                             {"FtueIndex", 1.5},
                                             {"NotifyMe", 1},
                                             {"name", std::string(300, 'x')},
                                             {"positions", Json::object()},
                                             {"positions", Json::array({7})},
                                             {"positions", Json::array({with(village(1)[0], {{"row", 90}})})},
                                             {"defenceData", defences({mine(1, 4)})},
                                             {"userId", "me"},
                                             {"secretKey", "breeze_0000000000000"},
                                             {"appId", "2"},
                                             {"fb_id", "1"},
                                             {"padding", std::string(300'000, 'x')}};
    for (const auto& mistake : mistakes) {
        // A valid LastSavedTime goes along with each mistake. As the profile is the same
        // afterwards, a save is taken whole or not at all.
        EXPECT_EQ(player.save({{"LastSavedTime", 5}, mistake})["Result"], "Error") << mistake.key;
    }
    EXPECT_EQ(player.profile(), before);
}

TEST_F(Profiles, OnlyItsHolderReadsWritesOpensOrDeletesAProfile) {
    Player owner = guest();
    Player stranger = guest();
    const Json before = owner.profile();
    for (const char* path : {Paths::UpdateProfile, Paths::GetProfile, Paths::DeleteProfile, Paths::LevelUp,
                             Paths::GetNewOpponent, Paths::ReceiveGifts, Paths::ConsumeGift, Paths::FetchFriends}) {
        // A signed-in player gets 403 for a profile of somebody else, while a device without a
        // session gets 401.
        EXPECT_EQ(stranger.post(path, {{"userId", owner.id}, {"Coins", 0}, {"idType", "userId"}}).code(), 403) << path;
        EXPECT_EQ(device().post(path, {{"userId", owner.id}, {"idType", "userId"}}).code(), 401) << path;
    }
    // Knowing the id is not enough: with the stranger's own token the start is answered with 210,
    // with an invented one with 401.
    stranger.id = owner.id;
    EXPECT_EQ(stranger.start().code(), 210);
    stranger.token = "made up";
    EXPECT_EQ(stranger.start().code(), 401);
    EXPECT_EQ(owner.profile()["Coins"], before["Coins"]);
}

TEST_F(Profiles, AnAccountOpensItsProfileOnAnotherDeviceOnlyWithItsToken) {
    Player home = member("Ann");
    const Player thief = member("Bob");
    // The token is genuine but belongs to another account, so it must not open this one.
    EXPECT_EQ(device().start({{"fb_id", home.socialId}, {"accessToken", thief.accessToken}}).code(), 401);
    // Signing in again finds the same profile, and the case of the account name makes no
    // difference.
    EXPECT_EQ(member("ann").id, home.id);
}

TEST_F(Profiles, AfterCode208TheOtherProfileCanBeRestored) {
    Player home = member("Ann");
    home.save({{"Coins", 777}});
    Player away = guest();
    away.signIn("Ann");
    // The account already has a profile, so the link is refused and the reply names that profile,
    // with its id as a string.
    const Answer clash = away.linkAccount();
    EXPECT_EQ(clash.code(), 208);
    EXPECT_EQ(clash["User Id Found"], std::to_string(home.id));

    // Takes over the id that was found; the new start moves the session to it, and no new cookie
    // is needed.
    away.id = home.id;
    EXPECT_EQ(away.start()["profile"]["Coins"], 777);
    EXPECT_TRUE(away.save({{"Coins", 5}}).ok()) << "the old cookie must now stand for the restored profile";
}

TEST_F(Profiles, AfterCode208TheOtherProfileCanBeDeleted) {
    Player home = member("Ann");
    const int64_t oldId = home.id;
    Player away = guest();
    away.signIn("Ann");
    const Json found = away.linkAccount()["User Id Found"];
    // The second attempt finds the profile gone and must succeed all the same, as the first reply
    // may have been lost.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_TRUE(away.post(Paths::DeleteProfile, {{"userId", found}}).ok());
    EXPECT_TRUE(away.linkAccount().ok());
    EXPECT_EQ(away.profile()["fb_id"], away.socialId);
    EXPECT_EQ(away.post(Paths::GetProfile, {{"userId", oldId}}).code(), 209);

    // Deletion ends the other device's session. A new start there works, but makes a new profile.
    EXPECT_EQ(home.save({{"Coins", 1}}).code(), 401);
    EXPECT_TRUE(home.start().ok());
    EXPECT_NE(home.id, oldId);
}

TEST_F(Profiles, ALevelUpNeedsAFullVillageCountsOnceAndKeepsOnlyTheStock) {
    Player player = guest();
    player.save({{"positions", village(24)}});
    EXPECT_EQ(player.post(Paths::LevelUp).code(), 409);

    // The 25th building makes the village full. Of the mines, only the one with state 0 is in
    // stock; the others were placed in the old village and go with it.
    player.save({{"positions", village(25)}, {"defenceData", defences({mine(1, 2), mine(2, 0), mine(3, 1)})}});
    const Answer answer = player.post(Paths::LevelUp, {{"AnalyticsData", "abc"}});
    EXPECT_EQ(answer["profile"]["XP"], 2);
    EXPECT_EQ(answer["profile"]["positions"], Json::array());
    EXPECT_EQ(answer["profile"]["defenceData"], defences({mine(2, 0)}));
    // The village is empty by now, so a new request would get 409. Sent again with the same data,
    // it gets the first answer and no second level.
    EXPECT_EQ(player.post(Paths::LevelUp, {{"AnalyticsData", "abc"}}).json, answer.json);
}

// Estimates for each level how many attacks pay for its village, and keeps that number rising
// slowly. Level 1 has to take between 10 and 20 attacks, and each later one more than the level
// before, but less than 10 percent more: after 15 attacks, the next may need up to 16.5.
TEST_F(Profiles, LevelsLengthenGentlyUpToTheLast) {
    Player player = guest();
    Answer answer = player.start();
    double attacksBefore = 0;
    for (int level = 1; level <= 15; ++level) {
        // A fair attack destroys four target buildings and meets its objective.
        const double attacks = totalPrice(answer.json) / (4 * answer["factoriesDestoryMoney"]["3"].asDouble() +
                                                          answer["objectiveCompleteBonus"].asDouble());
        EXPECT_GT(attacks, level == 1 ? 10 : attacksBefore) << level;
        EXPECT_LT(attacks, level == 1 ? 20 : attacksBefore * 1.1) << level;
        attacksBefore = attacks;
        player.save({{"positions", village(25)}});
        // The level goes in as AnalyticsData to make each request different, so that none is taken
        // for a repeat of the last.
        answer = player.post(Paths::LevelUp, {{"AnalyticsData", std::to_string(level)}});
        // The last level has no next one, so its request must fail.
        EXPECT_EQ(answer.ok(), level < 15);
    }
}

TEST_F(Profiles, TheDataFolderSetsVersionMaintenanceAndBlockedPlayers) {
    Player player = guest();
    // The overrides name just a few settings. MAX_ENERGY is still 10 below, so they are merged
    // into the defaults and do not replace them.
    restart(R"({"config":{"Version":"9.5","MAINTAINANCE":true},"blockedUserIds":[)" + std::to_string(player.id) + "]}");
    const Answer answer = player.start();
    EXPECT_EQ(answer["config"]["Version"], "9.5");
    EXPECT_EQ(answer["config"]["MAINTAINANCE"], true);
    EXPECT_EQ(answer["config"]["ProfileConstants"]["MAX_ENERGY"], 10);
    // A blocked player can still start, and so learn of the block, but cannot save.
    EXPECT_EQ(answer["profile"]["isBlocked"], true);
    EXPECT_EQ(player.save({{"Coins", 1}}).code(), 403);
}

}  // namespace
}  // namespace server_test
