/*
 * Runs two or more game processes against one shared server and checks what one player's actions
 * do to the other. Each device has its own folder below the test's temporary one, so starting the
 * same device again brings back its player. Players drive their game by tapping controls by name
 * and wait by polling, since the other process may have to act first. The tests cover raids and
 * revenge, gifts and leaderboards, invitations, a second device on one account, and a server that
 * is down or frozen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/data/Files.h"
#include "support/TempFolder.h"
#include "support/game/DriverProcess.h"

using namespace support;
using platform::Json;

namespace {

/// One person's game on the shared server.
class Player : public DriverProcess {
public:
    using DriverProcess::DriverProcess;

    /// Another process may have to act first, so this lets real time pass too.
    void waitUntil(const std::string& what, const std::function<bool()>& condition) {
        constexpr int Tries = 400;
        // The condition is tested before the count, so one that already holds costs nothing.
        // Otherwise up to 400 rounds pass 100 seconds in the game but only about two seconds of
        // sleep. Giving up throws with the last look in the message, which ends the test at the
        // point where it got stuck.
        for (int i = 0; !condition(); ++i) {
            if (i == Tries) throw std::runtime_error("waited in vain for " + what + ": " + look().dump());
            run("wait 0.25");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void waitToSee(const std::string& words) {
        waitUntil(words, [&] { return shows(words); });
    }
    void waitForVillage() {
        // Build can be tapped only once the village is in front. The further 3 seconds let it
        // settle before the test goes on.
        waitUntil("the village", [this] { return canTap("Build"); });
        run("wait 3");
    }
    void tapInTurn(std::initializer_list<const char*> controls) {
        for (const char* control : controls) tapWhenReady(control);
        run("wait 1");
    }
    int64_t number(const char* key) { return look()[key].asInt64(); }

    void signIn(const std::string& name) {
        tapInTurn({"Profile", "Avatar 8", "Connect"});
        fillInSignIn(name);
    }
    // Kept apart from signIn() because the form can also be reached from the start menu, where
    // there is no profile page to go through.
    void fillInSignIn(const std::string& name) {
        tapWhenReady("Name");
        run("type " + name);
        tapWhenReady("Passphrase");
        run("type open sesame");
        tapWhenReady("Sign in");
    }
    // The first sign-in brings a reward page, which has to be collected before the village can be
    // used again.
    void signInAndCollect(const std::string& name) {
        signIn(name);
        tapWhenReady("Collect");
        waitForVillage();
    }
};

class TwoPlayers : public testing::Test {
protected:
    /// A new player on a device of that name, in the village.
    Player arrive(const std::string& device, int buildings = 10) {
        // The fixture's coins and buildings are the figures the tests compare with later:
        // 2,000,000 coins, and one star for each building.
        const Json fixture = Json::object({{"coins", 2'000'000},
                                           {"matches", 10},
                                           {"buildings", buildings},
                                           {"profile", Json::object({{"name", device}})}});
        return start(device, {"--fixture", fixture.dump()});
    }
    // The folder comes from the device's name, and the settings file is the same for all devices.
    // Without options the device goes on with what it has stored, so a test that wants a returning
    // player calls this and not arrive().
    Player start(const std::string& device, std::vector<std::string> options = {}) {
        return Player(folder.path() + "/" + device, server.settingsFile(), std::move(options));
    }

    static void expectRepairAndRevenge(Player& victim, Player& raider) {
        victim.waitForVillage();
        // Which building the raid hit is not known here, so the five kinds are tried in turn until
        // the village is back at 10 stars.
        for (const char* kind : {"Buy B1", "Buy B2", "Buy B3", "Buy B4", "Buy B5"}) {
            if (victim.number("stars") == 10) break;
            victim.tapInTurn({"Build", kind});
            // A page that is still open with a Cancel has to be closed first, or the wait for the
            // village would run out.
            if (victim.canTap("Cancel")) victim.tapWhenReady("Cancel");
            victim.waitForVillage();
        }
        EXPECT_EQ(victim.number("stars"), 10);

        // Taken before the revenge starts, as the mark that the raider's coins have to fall below.
        const int64_t raidersCoins = raider.number("coins");
        victim.tapInTurn({"Menu", "Attack Logs"});
        EXPECT_TRUE(victim.shows("Bob stole"));
        victim.tapWhenReady("Revenge 1");
        // The attack command is given only once the game has reached the objective, since the
        // opponent has to be loaded by then.
        victim.waitUntil("the revenge", [&] { return victim.look()["state"].asString() == "State_Objective"; });
        victim.run("play attack");
        raider.waitToSee("Ann raided your Village");
        raider.waitUntil("the loss", [&] { return raider.number("coins") < raidersCoins; });
    }

    /// On this server every attack on a rich village is a raid.
    std::string serverFolder() const {
        const std::string path = folder.path() + "/server";
        std::filesystem::create_directories(path);
        // The server's settings have to be in its folder before it starts, which is why this is
        // called while the server member is being initialised.
        platform::writeFile(path + "/server.json", R"({"raidChance": 1})");
        return path;
    }

    // The order of these two members matters: serverFolder() uses the folder, so it must be built
    // first. On the way out the server is destroyed before its folder is.
    TempFolder folder;
    ServerProcess server{serverFolder()};
};

TEST_F(TwoPlayers, TheVictimOfARaidSeesTheBannerRepairsAndTakesRevenge) {
    Player ann = arrive("Ann");
    ann.waitForVillage();
    Player bob = arrive("Bob");
    bob.waitForVillage();
    bob.run("play attack");

    ann.waitToSee("Bob raided your Village and stole");
    // Ann's game is running all the while, so the loss has to reach her without a restart.
    ann.waitUntil("the loss", [&] { return ann.number("coins") < 2'000'000; });
    EXPECT_LT(ann.number("stars"), 10);
    expectRepairAndRevenge(ann, bob);
}

TEST_F(TwoPlayers, AVictimWhoWasOfflineFindsTheRaidAtTheNextStart) {
    Player before = arrive("Ann");
    before.waitForVillage();
    // Ann has to be gone before Bob attacks, so that the raid can reach her only through the next
    // start.
    before.quit();
    Player bob = arrive("Bob");
    bob.waitForVillage();
    bob.run("play attack");

    // Started without a fixture, so the coins and stars are what the raid left and not a fresh
    // 2,000,000 and 10.
    Player ann = start("Ann");
    ann.waitForVillage();
    EXPECT_LT(ann.number("coins"), 2'000'000);
    EXPECT_LT(ann.number("stars"), 10);
    expectRepairAndRevenge(ann, bob);
}

TEST_F(TwoPlayers, FriendsExchangeOneGiftOfEachKindADayAndMeetOnTheLeaderboards) {
    Player ann = arrive("Ann", 4), bob = arrive("Bob", 9);
    for (const auto& [player, name] : {std::pair{&ann, "Ann"}, {&bob, "Bob"}}) {
        player->waitForVillage();
        player->signInAndCollect(name);
    }
    // Bob's figures before any gift is sent, so that the gains below come from the exchange alone.
    const Json before = bob.look();
    ann.tapInTurn({"Menu", "Gifts", "Gift 1", "Gift 1", "Coins tab", "Collect & send all"});
    // A full day reads as 01d:00h, and as 23h:59m once a moment of it has passed, so both are
    // right.
    EXPECT_TRUE(ann.shows("23h:59m") || ann.shows("01d:00h"));

    bob.tapInTurn({"Menu", "Gifts"});
    bob.waitToSee("Sent you 1 Energy");
    bob.tapInTurn({"Gift 1", "Coins tab"});
    bob.waitToSee("Sent you 10000 Coins");
    bob.tapInTurn({"Collect & send all"});
    // One gift of each kind has arrived: one energy and 10,000 coins. Collecting also sends gifts
    // back, which Ann then sees.
    EXPECT_EQ(bob.number("energies"), before["energies"].asInt64() + 1);
    EXPECT_EQ(bob.number("coins"), before["coins"].asInt64() + 10'000);
    ann.waitToSee("Sent you 10000 Coins");

    ann.tapInTurn({"Close", "Menu", "Leaderboards", "Country tab"});
    bob.tapInTurn({"Close", "Menu", "Leaderboards"});
    for (const char* tab : {"Global tab", "Country tab"}) {
        bob.tapInTurn({tab});
        bob.run("wait 1");
        const std::string texts = bob.look()["texts"].dump();
        // The look gives the screen's texts as one list, so neighbouring entries prove the order:
        // Bob first with 9 stars, Ann second with 4.
        EXPECT_NE(texts.find(R"("1","Bob","9","2","Ann","4")"), std::string::npos) << texts;
    }
}

TEST_F(TwoPlayers, AnInviteLinkRewardsTheInviter) {
    Player ann = arrive("Ann");
    ann.waitForVillage();
    ann.tapInTurn({"Menu", "Invite Friends", "Share link"});
    const std::string texts = ann.look()["texts"].dump();
    const size_t from = texts.find("https://");
    ASSERT_NE(from, std::string::npos) << texts;
    ann.tapWhenReady("Copy");

    Player bob = start("Bob", {"--link", texts.substr(from, texts.find('"', from) - from)});
    bob.tapWhenReady("Connect");
    bob.fillInSignIn("Bob");
    bob.run("wait 5");

    ann.waitToSee("Invite Accepted");
    EXPECT_TRUE(ann.shows("Bob"));
    ann.tapInTurn({"Collect"});
    ann.run("wait 3");
    EXPECT_EQ(ann.number("energies"), 25);
    // The reward page must not come back after it has been collected.
    EXPECT_FALSE(ann.shows("Invite Accepted"));
}

class SecondDevice : public TwoPlayers, public testing::WithParamInterface<bool> {};

TEST_P(SecondDevice, SigningInOffersToRestoreTheOlderVillage) {
    const bool restores = GetParam();
    Player phone = arrive("Phone", 12);
    phone.waitForVillage();
    phone.signInAndCollect("Ann");
    // Both ids are noted before the choice, as the next start is identified by one of them.
    const int64_t older = phone.number("userId");
    phone.quit();

    Player tablet = arrive("Tablet", 3);
    tablet.waitForVillage();
    const int64_t newer = tablet.number("userId");
    tablet.signIn("Ann");
    tablet.waitToSee("Would you like to restore previous data?");
    // Yes leads straight into the other village, while No keeps this one and goes on to the
    // sign-in reward, which has to be collected.
    restores ? tablet.tapInTurn({"Yes"}) : tablet.tapInTurn({"No", "Collect"});
    tablet.run("wait 5");
    tablet.waitForVillage();
    EXPECT_EQ(tablet.number("stars"), restores ? 12 : 3);
    tablet.quit();

    // The choice has to outlast a restart: with Yes the tablet is now the older player with 12
    // stars, with No it is still the newer one with 3.
    Player nextDay = start("Tablet");
    nextDay.waitForVillage();
    EXPECT_EQ(nextDay.number("userId"), restores ? older : newer);
    EXPECT_EQ(nextDay.number("stars"), restores ? 12 : 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, SecondDevice, testing::Bool());

/// A server that cannot be reached says nothing against an account, so nobody is signed out by it.
class Outage : public TwoPlayers, public testing::WithParamInterface<bool> {};

TEST_P(Outage, LeavesThePlayerSignedInWithTheirFriends) {
    const bool frozen = GetParam();
    constexpr auto Patience = std::chrono::seconds(15);
    const std::string tokenFile = folder.path() + "/Ann/account-token";
    // Both sign in to accounts while the server is well, so that Bob is among Ann's friends later.
    // The device takes the player's name, which is how the token file's path is known.
    for (const char* name : {"Bob", "Ann"}) {
        Player player = arrive(name);
        player.waitForVillage();
        player.signInAndCollect(name);
        player.quit();
    }
    const auto token = platform::readFile(tokenFile);
    ASSERT_TRUE(token);

    server.kill();
    std::optional<ServerProcess> back;
    // In the frozen case a new server process on the same folder is frozen before Ann starts. In
    // the other case no server runs at all.
    if (frozen) back.emplace(folder.path() + "/server").freeze();
    const auto launched = std::chrono::steady_clock::now();
    Player outage = start("Ann");
    outage.waitUntil("the connection error", [&] { return outage.canTap("Retry"); });
    // Measured in real time, because a frozen server must not leave the player waiting without an
    // answer.
    EXPECT_LE(std::chrono::steady_clock::now() - launched, Patience);
    // The token has to be the same as before the outage; a changed or deleted file would mean that
    // the failure had signed her out.
    EXPECT_EQ(platform::readFile(tokenFile), token);

    // The cast to void gives both branches the same type, as emplace() returns a reference. Either
    // way the server is back on its old data before Retry is tapped.
    frozen ? back->thaw() : void(back.emplace(folder.path() + "/server"));
    outage.tapWhenReady("Retry");
    outage.waitForVillage();
    outage.tapInTurn({"Menu", "Gifts"});
    EXPECT_TRUE(outage.canTap("Gift 1")) << "Bob, after Retry";
    outage.quit();

    // Another start checks that the outage left no lasting mark: the friend and the token are both
    // still there.
    Player nextDay = start("Ann");
    nextDay.waitForVillage();
    nextDay.tapInTurn({"Menu", "Gifts"});
    EXPECT_TRUE(nextDay.canTap("Gift 1")) << "Bob, at the next start";
    EXPECT_EQ(platform::readFile(tokenFile), token);
}

INSTANTIATE_TEST_SUITE_P(Server, Outage, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Frozen" : "Down"; });

}  // namespace
