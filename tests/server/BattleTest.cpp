/*
 * Fights battles through the server's API and checks what they do to both players, their messages
 * and the log. A battle runs in a fixed order: the victim is offered to a player, that player gets
 * an objective, which costs energies, and then reports the outcome. A step without the one before
 * it is refused, and a repeated step is answered without counting twice. Generated villages, which
 * stand in when no player can be offered, are checked for layout and strength.
 */
#include <future>
#include <set>

#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"
#include "support/ServerTest.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;

// The objective of a raid. Other objectives list kinds of buildings, such as [1, 3].
const Json Raid = Json::array({10});

// Undoes the packing of a message field from the outside in: base64, then bzip2, then JSON.
// Message data hold strings only, so whole villages travel in this form.
Json unpack(const Json& text) {
    return Json::parse(platform::bzip2Decompress(platform::fromBase64(text.asString()).value()).value()).value();
}

Json damaged(const Json& placement) {
    return with(placement, {{"isDamaged", true}});
}

class Battle : public ServerTest {
protected:
    // Makes a player who may be attacked: the shield is down and three buildings stand. The second
    // number of a mine is its state: 0 is in stock, 2 is laid and 1 has gone off. With 0 coins the
    // player can be attacked but not raided.
    Player target(double coins = 1'000'000) {
        Player player = guest();
        player.save({{"Coins", coins},
                     {"positions", village(3)},
                     {"doNotAttack", false},
                     {"defenceData", defences({mine(1, 0), mine(2, 2), mine(3, 2)})}});
        return player;
    }
    static Json nextOpponent(Player& player) { return player.post(Paths::GetNewOpponent)["profile"]; }
    static Answer objective(Player& player, const Json& opponent, int cost = 1) {
        return player.post(Paths::GetObjective,
                           {{"opponentUserId", opponent}, {"supplyCount", cost}, {"isRevenge", false}});
    }
    /// Destroys the second building and sets off the last mine.
    static Answer report(Player& player, const Json& opponent, double stolen = 0) {
        // Tells only part of the victim's village: one building, the two laid mines and a count of
        // 0. The server has to merge it, so the other buildings and the mine in stock stay, and it
        // works out the count of buildings itself.
        const Json after = Json::object({{"positions", Json::array({damaged(village(3)[1])})},
                                         {"BuildingsAvailableToDestory", 0},
                                         {"defenceData", defences({mine(2, 2), mine(3, 1)})}});
        // The outer defenceData belongs to the reporting player, the one inside profile to the
        // victim. A report counts as a raid just when something was stolen.
        return player.post(Paths::CallRaided, {{"opponentUserId", opponent},
                                               {"Coins", stolen},
                                               {"coinsEarned", 5000},
                                               {"isRaid", stolen > 0},
                                               {"INGAME_GIFTS_COUNT", 4},
                                               {"profile", after},
                                               {"defenceData", defences({mine(7, 0)})}});
    }
};

TEST_F(Battle, ARaidMovesCoinsOnceAndReachesTheVictimAndTheWatchers) {
    // A chance of 1 makes the first objective a raid for certain.
    restart(R"({"raidChance":1})");
    Player victim = target();
    Player attacker = guest();
    Player watcher = guest();
    attacker.save({{"name", "Ann"}, {"Coins", 100}, {"Energies", 10}});
    // Both follow the victim, but only the watcher is to hear of the attack; the attacking
    // player's own poll stays empty below.
    for (Player* player : {&attacker, &watcher}) {
        ASSERT_TRUE(
            player->post(Paths::RegisterForNotifications, {{"otherUsers", Json::array({victim.id})}, {"expiry", 30}})
                .ok());
    }
    // The poll may wait up to 25 seconds. That it is still open after 200 ms shows that the server
    // holds it back until there is news.
    auto waiting = std::async(std::launch::async, [&] { return victim.poll(0, 25); });
    EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout);

    // Objective and report are each sent twice, as a game does when a reply got lost. The sums at
    // the end show that each counted once.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(objective(attacker, victim.id, 3)["objective"], Raid);
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_TRUE(report(attacker, victim.id, 4000).ok());

    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    const Json message = waiting.get()["messages"][0];
    const Json news = message["data"];
    const Json villageAfter = Json::array({village(3)[0], damaged(village(3)[1]), village(3)[2]});
    // Lays the expected fields over the message itself, so only those are compared, while a
    // mismatch prints the whole message. Numbers and flags arrive as strings.
    EXPECT_EQ(news, with(news, {{"type", "1"},
                                {"UrXP", "1"},
                                {"userId", std::to_string(attacker.id)},
                                {"name", "Ann"},
                                {"isRaid", "true"},
                                {"Coins", "4000"}}));
    EXPECT_EQ(unpack(news["positions"]), villageAfter);
    EXPECT_EQ(unpack(news["defenceData"]), defences({mine(1, 0), mine(2, 2), mine(3, 1)}));
    EXPECT_EQ(victim.poll()["messages"], Json::array({message})) << "it comes again until acknowledged";
    // Passing the id of a message acknowledges it, and the short wait of 0.05 keeps the empty poll
    // from holding up the test.
    EXPECT_EQ(victim.poll(message["id"].asInt64(), 0.05)["messages"], Json::array());

    // For a watcher the roles are swapped: userId is the victim and opponentUserId the player who
    // attacked. The type is 0 instead of 1.
    const Json seen = watcher.poll()["messages"][0]["data"];
    EXPECT_EQ(seen, with(seen, {{"type", "0"},
                                {"opponentXP", "1"},
                                {"userId", std::to_string(victim.id)},
                                {"opponentUserId", std::to_string(attacker.id)},
                                {"positions", news["positions"]}}));
    EXPECT_EQ(attacker.poll()["messages"], Json::array());
    EXPECT_NE(objective(attacker, victim.id)["objective"], Raid) << "one raid for each time that a village is offered";

    const Json loser = victim.profile();
    // 1,000,000 less 4000 leaves 996,000, and one of three buildings is damaged, which leaves 2 to
    // destroy. The 0 in the report is not taken over.
    EXPECT_EQ(loser,
              with(loser, {{"Coins", 996'000}, {"positions", villageAfter}, {"BuildingsAvailableToDestory", 2}}));
    EXPECT_EQ(loser["RevengeLogs"][0]["CoinsLost"], 4000);
    const Json winner = attacker.profile();
    // The coins are 100 plus the 5000 earned; the 4000 stolen are not added on top. The energies
    // are 10 less 3 for the raid, asked for twice but charged once, and less 1 for the later
    // objective, which leaves 6.
    EXPECT_EQ(
        winner,
        with(winner,
             {{"Coins", 5100}, {"Energies", 6}, {"INGAME_GIFTS_COUNT", 4}, {"defenceData", defences({mine(7, 0)})}}));
}

TEST_F(Battle, TheSameObjectiveIsChargedAgainOnceTheAttackHasEnded) {
    Player victim = target(0);
    Player attacker = guest();
    const Answer first = objective(attacker, victim.id);
    // The objective is still open here, so it must outlast the restart and come back word for
    // word.
    restart();
    EXPECT_EQ(objective(attacker, victim.id).json, first.json);
    attacker.save({{"Energies", 9}, {"defenceData", defences({})}});
    objective(attacker, victim.id);
    report(attacker, victim.id);
    // The report has destroyed the second building, which leaves kinds 1 and 3.
    EXPECT_EQ(objective(attacker, victim.id)["objective"], Json::array({1, 3}))
        << "only kinds that stand, and no raid without coins";
    // The save set the energies to 9, so earlier charges do not show. Two charges of 1 follow, one
    // for the objective asked for after the save and one for that after the report. The save has
    // thus ended the first attack as well.
    EXPECT_EQ(attacker.profile()["Energies"], 7);
}

TEST_F(Battle, NobodyIsAttackedWithoutAnOfferAndAnOpenObjective) {
    // The order matters: this player starts before the victim exists and so has no offer of it.
    // The other battles create the victim first and can ask for an objective at once.
    Player attacker = guest();
    Player victim = target(0);
    EXPECT_EQ(objective(attacker, victim.id).code(), 403);
    EXPECT_EQ(attacker.post(Paths::RegisterForNotifications, {{"otherUsers", Json::array({victim.id})}, {"expiry", 30}})
                  .code(),
              403);
    // From here on the victim is offered, but no objective is open yet, so a report is a conflict
    // and no longer forbidden.
    EXPECT_EQ(nextOpponent(attacker)["userId"], victim.id);
    EXPECT_EQ(report(attacker, victim.id).code(), 409);
    // A negative cost would add energies instead of taking them.
    EXPECT_EQ(objective(attacker, victim.id, -5).code(), 400);
    objective(attacker, victim.id);
    // The victim has no coins, so the objective cannot have been a raid, and a report that claims
    // stolen coins does not fit it.
    EXPECT_EQ(report(attacker, victim.id, 10).code(), 409) << "it was no raid";
    EXPECT_EQ(victim.profile()["positions"], village(3));
}

TEST_F(Battle, DamageFollowsAMovedBuildingButNotIntoTheNextLevel) {
    Player victim = target(0);
    Player attacker = guest();
    objective(attacker, victim.id);
    const Json moved = with(village(3)[1], {{"row", 60}});
    // The victim moves the building while the attack is open. The report still gives its old
    // place, yet the damage must land on the building at row 60.
    victim.save({{"positions", Json::array({village(3)[0], moved})}});
    report(attacker, victim.id);
    EXPECT_EQ(victim.profile()["positions"][1], damaged(moved));

    // The victim finishes the village and starts the next one with two buildings, while the other
    // player still has the old map loaded.
    victim.save({{"positions", village(25)}});
    victim.post(Paths::LevelUp);
    victim.save({{"positions", village(2)}});
    EXPECT_EQ(objective(attacker, victim.id)["positions"].size(), 3u)
        << "the village that fits the map that was loaded";
    // The report is accepted, since the attack itself was in order, but it must not touch the new
    // village.
    EXPECT_TRUE(report(attacker, victim.id).ok());
    EXPECT_EQ(victim.profile()["positions"], village(2));
}

TEST_F(Battle, TheLogGoesOldestFirstAndAllowsRevenge) {
    Player victim = target(0);
    Player first = guest();
    Player second = guest();
    for (Player* attacker : {&first, &second}) {
        objective(*attacker, victim.id);
        report(*attacker, victim.id);
        // Moves the clock between the two attacks, so that the log has a clear order and its first
        // entry carries StartTime itself.
        platform::Clock::advance(60);
    }
    const Json log = victim.start()["profile"]["RevengeLogs"];
    EXPECT_EQ(log[0], with(log[0], {{"userId", first.id}, {"time", StartTime}, {"isRaid", false}}));
    EXPECT_EQ(log[1]["userId"], second.id);
    EXPECT_EQ(victim.poll()["messages"], Json::array()) << "the start-up reply has told of both";

    // The log lets the victim look up who attacked, but the answer leaves out private fields such
    // as the energies.
    const Json culprit = victim.post(Paths::GetProfile, {{"userId", first.id}})["Data"];
    EXPECT_EQ(culprit["userId"], first.id);
    EXPECT_FALSE(culprit.has("Energies"));
    EXPECT_TRUE(objective(victim, first.id).ok());
}

TEST_F(Battle, OnlyPlayersWhoMayBeAttackedAreOffered) {
    // Is fit to be attacked as well, so the check against its own id shows that nobody is offered
    // to himself.
    Player attacker = target();
    Player other = target();
    // Each pair first shields the other player and then lifts the shield. The second leaves a
    // single building that is already damaged, so nothing is left to destroy. The third tries the
    // limit: a purchaseTime one past the present protects, one equal to it no longer does.
    const std::vector<std::pair<Json::Member, Json::Member>> shields{
        {{"doNotAttack", true}, {"doNotAttack", false}},
        {{"positions", Json::array({damaged(village(1)[0])})}, {"positions", village(1)}},
        {{"purchaseTime", StartTime + 1}, {"purchaseTime", StartTime}}};
    for (const auto& [raise, lower] : shields) {
        other.save({raise});
        const int64_t offered = nextOpponent(attacker)["userId"].asInt64();
        // With the only other player shielded, the offer must be someone else, neither that player
        // nor the one who asks.
        EXPECT_TRUE(offered != other.id && offered != attacker.id) << raise.key;
        other.save({lower});
        EXPECT_EQ(nextOpponent(attacker)["userId"], other.id) << raise.key;
    }
}

TEST_F(Battle, APaidRefreshBringsSomebodyElseAndIsChargedOncePerPrice) {
    const Player other = target();
    Player player = guest();
    const auto refresh = [&](int price) {
        return player.post(Paths::GetNewOpponentRefresh, {{"Coins", price}})["profile"]["userId"];
    };
    player.save({{"Coins", 1000}});
    const Json bought = refresh(100);
    EXPECT_NE(bought, other.id);
    EXPECT_EQ(refresh(100), bought);
    objective(player, bought);
    refresh(100);
    refresh(200);
    // From 1000 coins, the first two requests at 100 cost 100 together. Once an objective has been
    // taken, the same price is charged anew, and the price of 200 is a purchase of its own: 1000 -
    // 100 - 100 - 200 = 600.
    EXPECT_EQ(player.profile()["Coins"], 600);
}

TEST_F(Battle, AGeneratedVillageRemembersItsDamage) {
    // Without raids the objective is one that the report below, with isRaid false, can meet.
    restart(R"({"raidChance":0})");
    Player player = guest();
    const Json opponent = nextOpponent(player);
    const Json hit = damaged(opponent["positions"][0]);
    objective(player, opponent["userId"]);
    const Json after = Json::object({{"positions", Json::array({hit})}, {"defenceData", defences({})}});
    ASSERT_TRUE(player
                    .post(Paths::CallRaided, {{"opponentUserId", opponent["userId"]},
                                              {"Coins", 0},
                                              {"coinsEarned", 1},
                                              {"isRaid", false},
                                              {"profile", after}})
                    .ok());
    // The village belongs to no player, so the server itself has to keep the damage between two
    // objectives.
    EXPECT_EQ(objective(player, opponent["userId"])["positions"][0], hit);
}

// Checks that a generated village could have been built by a player: each object stands on free
// ground, none overlap, five kinds of buildings occur and no wall stands alone.
void expectSoundVillage(const Json& opponent) {
    std::set<std::pair<int, int>> taken;
    const auto occupy = [&](const Json& object, int rows, int cols) {
        // Walks the cells row by row: with 3 columns, cell 4 is one row down and one column along.
        // A cell that is already in the set makes emplace report false, which reveals an overlap.
        for (int cell = 0; cell < rows * cols; ++cell) {
            const int row = object["row"].asInt() + cell / cols;
            const int col = object["col"].asInt() + cell % cols;
            EXPECT_TRUE(TestSite::isFree(row, col) && taken.emplace(row, col).second) << object.dump();
        }
    };
    std::set<int> kinds;
    for (const Json& building : opponent["positions"].items()) {
        // A flipped building has its sides swapped: its rows come from the height instead of the
        // width.
        const bool flipped = building["flipId"] == -1;
        occupy(building, building[flipped ? "height" : "width"].asInt(),
               building[flipped ? "width" : "height"].asInt());
        kinds.insert(building["type"].asInt());
    }
    EXPECT_EQ(kinds.size(), 5u);

    std::set<std::pair<int, int>> walls;
    for (const Json& defence : opponent["defenceData"]["defenceElements"].items()) {
        occupy(defence, 2, 2);
        if (defence["type"] == 3) walls.emplace(defence["row"].asInt(), defence["col"].asInt());
    }
    // A wall is two cells wide, so its neighbour starts two rows or two columns away.
    for (const auto& [row, col] : walls) {
        EXPECT_TRUE(walls.contains({row + 2, col}) || walls.contains({row - 2, col}) ||
                    walls.contains({row, col + 2}) || walls.contains({row, col - 2}));
    }
}

TEST_F(Battle, GeneratedVillagesFitTheIslandAndArmWithTheLevel) {
    Player player = guest();
    std::vector<size_t> defenceCounts;
    for (int level = 1; level <= 15; ++level) {
        defenceCounts.push_back(0);
        for (int i = 0; i < 5; ++i) {
            const Json opponent = nextOpponent(player);
            // The opponent may be one level above or below the player, but does not pass level 15.
            EXPECT_NEAR(opponent["XP"].asInt(), level, 1);
            EXPECT_LE(opponent["XP"].asInt(), 15);
            expectSoundVillage(opponent);
            defenceCounts.back() += opponent["defenceData"]["defenceElements"].size();
        }
        player.save({{"positions", village(25)}});
        player.post(Paths::LevelUp);
    }
    // Each entry sums five villages, so the totals compare directly, and chance in a single
    // village weighs less.
    EXPECT_GT(defenceCounts.back(), 2 * defenceCounts.front());
}

TEST_F(Battle, TheSameSeedGivesTheSameGameButOtherSecrets) {
    // The twin has a data folder of its own and starts from nothing, so equal replies can come
    // only from the same seed and the same clock. Tokens and keys must not follow from the seed.
    const TestSite twinSite;
    const Server twin(twinSite.options());
    Player here = device();
    Player there(twin.clientSettings());
    EXPECT_EQ(here.start().json, there.start().json);
    EXPECT_NE(here.token, there.token);
    EXPECT_NE(here.settings["secretKeys"], there.settings["secretKeys"]);
}

}  // namespace
}  // namespace server_test
