/*
 * Signs in through the game's own dialog, at the start and from the village, and checks the
 * profile, the token file and the requests that result. The token file in the data folder is the
 * thread through these tests: a sign-in writes it, a restart relies on it, repeated refusals by
 * the server remove it, and a missing answer must leave it alone. Tests of a bad token plant the
 * file first and then initialise the social service, before the profile is opened.
 */
#include <filesystem>
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Files.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "services/social/FacebookManager.h"
#include "support/game/DriverProcess.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

class SignIn : public ProxiedGameTest {
protected:
    // Typed text goes to the field tapped last, so each tap has to come before its text.
    void enter(const std::string& name, const std::string& passphrase) {
        game.tapWhenReady("Name");
        game.type(name);
        game.tap("Passphrase");
        game.type(passphrase);
        game.tap("Sign in");
    }
    static PlayerProfile& player() { return PlayerProfile::getInstace(); }
};

TEST_F(SignIn, AtTheStartItCanBeCancelledAndKeepsOnlyAPrivateToken) {
    game.tapWhenReady("Connect");
    game.waitFor("Sign in");
    // Backs out once, to show that a cancel leaves Connect usable.
    game.back();
    game.tapWhenReady("Connect");
    enter("Mira", "open sesame");
    waitForMap(game);
    EXPECT_EQ(player().Name(), "Mira");
    EXPECT_EQ(player().SelectedAvtar(), AVTAR_ID::AVTAR_FB);
    EXPECT_EQ(readFile(folder / "account-token"), FacebookManager::currentAccessToken());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "account-token").permissions(), perms::owner_read | perms::owner_write);
    // Searches all files the game has written, not just the token. value() throws for a file that
    // cannot be read, so such a file fails the test and is not skipped.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(readFile(file.path()).value().find("open sesame"), std::string::npos) << file;
    }
}

TEST_F(SignIn, InTheGameARefusalOrACancelChangesNothing) {
    // Registers the name beforehand, which makes the passphrase below a wrong one and not that of
    // a new account.
    const ApiPlayer owner("Taken");
    reachVillage(game);
    proxy.forgetRequests();
    FacebookManager::Instance().CallFBLoginFromIngame();
    enter("Taken", "a wrong guess");
    game.wait(0.5s);
    // The dialog must still be open after the refusal, or there would be no Cancel to tap.
    game.tap("Cancel");
    game.wait(1s);
    EXPECT_FALSE(FacebookManager::isLoggedIn());
    EXPECT_EQ(player().FB_ID(), "");
    EXPECT_TRUE(proxy.requests("InitGame").empty()) << "a cancel must not run the start-up again";
    EXPECT_TRUE(game.canTap("Attack"));
}

TEST_F(SignIn, InTheGameItTiesTheProfileAndOnlyACopiedPostIsReported) {
    ApiPlayer stored = reachVillage(game);
    FacebookManager::Instance().CallFBLoginFromIngame();
    enter("Mira", "open sesame");
    game.wait(1s);
    EXPECT_TRUE(game.shows("Mira"));
    // Reads the profile back from the server, so the tie is known to be stored there.
    EXPECT_NE(stored.start().dump().find(R"("fb_id":")" + player().FB_ID()), std::string::npos);

    // The first post is cancelled and the second copied, so exactly one report may be sent.
    FacebookManager::Instance().brag(-1, true);
    game.tapWhenReady("Cancel");
    FacebookManager::Instance().brag(4, false);
    game.tapWhenReady("Copy");
    game.wait(0.2s);
    EXPECT_TRUE(Device::lastCopiedText().starts_with("I've just complete the Village_4 Village"));
    EXPECT_NE(Device::lastCopiedText().find("Sohr"), std::string::npos);
    EXPECT_EQ(proxy.requests("FriendInviteSent").size(), 1u);
}

TEST_F(SignIn, ATokenThatKeepsFailingIsDroppedAndTheStoredProfileOpens) {
    writeFile(folder / "account-token", "expired");
    sdk::Social::get().initialise();
    const ApiPlayer stored = reachVillage(game);
    // The planted token doubles as a search word: it picks out the requests that carry it, one for
    // each of the three tries.
    EXPECT_EQ(proxy.requests("expired").size(), 3u);
    EXPECT_FALSE(FacebookManager::isLoggedIn() || fileExists(folder / "account-token"));
    EXPECT_EQ(player().UserId(), stored.userId);
}

// The name labels the case in failure messages and also becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct NoAnswer {
    const char* name;
    FaultProxy::Fault fault;

    friend std::ostream& operator<<(std::ostream& out, const NoAnswer& answer) { return out << answer.name; }
};

/// No answer about a token counts for nothing: only the server's refusals sign the player out.
class UnansweredRefresh : public SignIn, public testing::WithParamInterface<NoAnswer> {};

TEST_P(UnansweredRefresh, KeepsTheTokenAndRetryAsksTheServerAgain) {
    writeFile(folder / "account-token", "expired");
    sdk::Social::get().initialise();
    proxy.fail("expired", GetParam().fault);
    const ApiPlayer stored = prepareProfile(game);
    // The game must stop and ask here. Going on to the map would mean that it took the missing
    // answer for a refusal.
    game.waitFor("Retry");
    EXPECT_TRUE(FacebookManager::isLoggedIn());
    EXPECT_EQ(readFile(folder / "account-token"), "expired");

    game.tap("Retry");
    waitForMap(game);
    EXPECT_EQ(proxy.requests("expired").size(), 4u) << "three refusals after the unanswered try";
    EXPECT_FALSE(FacebookManager::isLoggedIn() || fileExists(folder / "account-token"));
    EXPECT_EQ(player().UserId(), stored.userId);
}

// Four ways to get no answer: a closed connection, a page that is not JSON, an error reply with
// code 500, and a reply that says OK but brings no token.
INSTANTIATE_TEST_SUITE_P(Replies, UnansweredRefresh,
                         testing::Values(NoAnswer{"Dropped", FaultProxy::Fault::drop()},
                                         NoAnswer{"AnotherServersPage",
                                                  FaultProxy::Fault::garble("<html>Bad Gateway</html>", 502)},
                                         NoAnswer{"AFailingServer", FaultProxy::Fault::refuse(500)},
                                         NoAnswer{"NoToken", FaultProxy::Fault::garble(R"({"Result":"OK"})")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignInAgain, IsRememberedAcrossARestart) {
    const TempFolder device;
    DriverProcess first(device.path());
    first.tapWhenReady("Connect");
    first.tapWhenReady("Name");
    for (const char* command : {"type Mira", "tap Passphrase", "type sesame", "tap Sign in", "wait 4"})
        first.run(command);
    const Json userId = first.look()["userId"];
    first.quit();

    DriverProcess second(device.path());
    // Nothing is tapped in the second run: the remembered sign-in alone must lead to the map.
    second.run("wait 6");
    EXPECT_EQ(second.look()["scene"].asString(), "MapScene");
    EXPECT_EQ(second.look()["userId"], userId);
    EXPECT_TRUE(fileExists(device / "account-token"));
}

}  // namespace
}  // namespace support
