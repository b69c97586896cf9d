/*
 * Starts the game under many conditions and checks which screen the player ends up on. The Launch
 * tests run whole driver processes on a temporary folder, so that a later start finds what an
 * earlier one stored. The fixtures behind a proxy run the game in the test itself and make chosen
 * requests fail or return altered replies. Faults have to be set before the step that sends the
 * request, and the proxy's record then shows how often it was sent.
 */
#include <fmt/core.h>

#include "backend/errors/ConnectionErrorPopup.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Files.h"
#include "platform/device/Device.h"
#include "sdk/local/LocalPush.h"
#include "services/social/FacebookManager.h"
#include "support/game/DriverProcess.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

using namespace support;

namespace {

/// Gives the player's id.
int64_t firstLaunchAsGuest(const TempFolder& folder) {
    DriverProcess game(folder.path());
    game.tapWhenReady("Guest");
    game.run("wait 3");
    const Json look = game.look();
    EXPECT_EQ(look["scene"].asString(), "MapScene");
    EXPECT_EQ(game.quit(), 0);
    return look["userId"].asInt64();
}

TEST(Launch, AGuestReachesTheMapAndComesBackAsTheSamePlayerWithoutTheMenu) {
    const TempFolder folder;
    const int64_t id = firstLaunchAsGuest(folder);
    EXPECT_GT(id, 0);

    // This launch taps nothing, so reaching the map shows that the menu was skipped. The id is
    // already expected on screen after a tenth of a second.
    DriverProcess game(folder.path());
    game.run("wait 0.1");
    EXPECT_TRUE(game.shows(fmt::format("_U_{}", id)));
    game.run("wait 4");
    EXPECT_EQ(game.look()["scene"].asString(), "MapScene");
    EXPECT_EQ(game.look()["userId"].asInt64(), id);
}

TEST(Launch, ALostTokenLeadsAGuestToANewVillageAndAnAccountToItsOwn) {
    const TempFolder folder;
    const int64_t lost = firstLaunchAsGuest(folder);
    // Without the token file the next start cannot prove who the player is. The guest has no other
    // way back, which is why a different id is expected below.
    removeFile(folder / sdk::LocalPush::TokenFile);

    DriverProcess guest(folder.path());
    for (const char* control : {"OK", "Connect", "Name"}) guest.tapWhenReady(control);
    guest.run("type Ada");
    guest.tapWhenReady("Passphrase");
    guest.run("type open sesame");
    guest.tapWhenReady("Sign in");
    guest.run("wait 4");
    EXPECT_EQ(guest.look()["scene"].asString(), "MapScene");
    const int64_t second = guest.look()["userId"].asInt64();
    EXPECT_NE(second, lost);
    guest.quit();
    // The same loss again, but now the player has signed in. The next start has to find the second
    // village with no tap at all.
    removeFile(folder / sdk::LocalPush::TokenFile);

    DriverProcess member(folder.path());
    member.run("wait 5");
    EXPECT_EQ(member.look()["scene"].asString(), "MapScene");
    EXPECT_EQ(member.look()["userId"].asInt64(), second);
}

TEST(Launch, TheStopScreensAppearAndEndTheGame) {
    const TempFolder folder;
    const int64_t id = firstLaunchAsGuest(folder);
    // The first case sets both a newer version and maintenance, and expects the version message to
    // win. In the last one the doubled braces are how fmt writes a single brace: for id 5 the text
    // becomes {"blockedUserIds":[5]}.
    const struct {
        std::string tuning;
        const char *words, *button;
    } cases[] = {
        {R"({"config":{"Version":"99","MAINTAINANCE":true}})", "A new version is available", "Update"},
        {R"({"config":{"Version":"99"}})", "A new version is available", "Cancel"},
        {R"({"config":{"MAINTAINANCE":true}})", "Server Under Maint", "OK"},
        {fmt::format(R"({{"blockedUserIds":[{}]}})", id), "has been blocked", "OK"},
    };
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.tuning);
        // The file is written anew before each launch, so a case replaces the settings of the one
        // before it and does not add to them.
        writeFile(folder / "server/server.json", stop.tuning);
        DriverProcess game(folder.path());
        game.run("wait 5");
        EXPECT_EQ(game.look()["scene"].asString(), "SplashScene");
        EXPECT_TRUE(game.shows(stop.words));
        game.tapWhenReady(stop.button);
        game.run("wait 1");
        // The driver still has to reply after the game has ended, but with ok set to false. That
        // is also why quit() can be called afterwards.
        EXPECT_FALSE(game.ask("look")["ok"].asBool()) << "the game should have ended";
        EXPECT_EQ(game.quit(), 0);
    }
}

TEST(Launch, ALaterLevelIsDownloadedOnceFromTheAddressThatWorksAndThenComesFromTheCache) {
    const TempFolder serverFolder, folder;
    const ServerProcess server(serverFolder.path());
    const Json settings = Json::parse(readFile(server.settingsFile()).value()).value();
    FaultProxy proxy(settings["pushUrl"].asString());
    writeFile(folder / "client.json", proxy.reroute(settings.dump()));

    // Only the first request for this bundle is spoilt. The game has to notice that the content is
    // no bundle and turn to the second address.
    proxy.fail("xp6", FaultProxy::Fault::garble("no bundle"));
    EXPECT_EQ(DriverProcess(folder.path(), folder / "client.json", {"--fixture", R"({"level":6})"}).quit(), 0);
    const auto downloads = proxy.requests("xp6");
    ASSERT_EQ(downloads.size(), 2u);
    // The proxy's recorded path is matched against the end of the real address. The leading slash
    // makes the match begin at a whole path segment.
    EXPECT_TRUE((settings["bundleUrl"].asString() + "xp6").ends_with("/" + downloads[0].path));
    EXPECT_TRUE((settings["bundleFallbackUrl"].asString() + "xp6").ends_with("/" + downloads[1].path));

    DriverProcess again(folder.path(), folder / "client.json");
    again.run("wait 5");
    EXPECT_EQ(again.look()["scene"].asString(), "MapScene");
    EXPECT_EQ(again.look()["level"].asInt(), 6);
    // Still two requests after another start at level 6, so this time the bundle came from the
    // cache.
    EXPECT_EQ(proxy.requests("xp6").size(), 2u);
}

using StartUp = ProxiedGameTest;

TEST_F(StartUp, RetryGoesOnFromTheStepThatFailed) {
    // Three steps of the start fail once each, in three different ways, and each failure needs one
    // Retry.
    proxy.fail("push/token", Fault::drop());
    proxy.fail("InitGame", Fault::loseReply());
    proxy.fail("ReceiveGifts", Fault::refuse());
    game.tapWhenReady("Guest");
    for (int i = 0; i < 3; ++i) game.tapWhenReady("Retry");
    waitForMap(game);
    // Two requests for each step are the failed one and its repeat. If Retry began again from the
    // top, push/token would have been asked for four times.
    EXPECT_EQ(proxy.requests("push/token").size(), 2u);
    EXPECT_EQ(proxy.requests("InitGame").size(), 2u);
    EXPECT_EQ(proxy.requests("ReceiveGifts").size(), 2u);
}

TEST_F(StartUp, TheMenuOpensThePrivacyPolicyAndComesBackAfterAStartWithoutNetwork) {
    game.tapWhenReady("Privacy");
    EXPECT_TRUE(Device::lastOpenedUrl().ends_with("/KelpoPrivacy/privacy_policy.html"));

    game.tap("Guest");
    // The connection error is raised by hand, with the flag for a failure during guest login set
    // first. Retry then has to lead back to the menu, recognised by its line about guests.
    ConnectionErrorPopup::hasDoneduringGuestLogin = true;
    ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::NETWOEK_ERROR);
    game.tap("Retry");
    EXPECT_TRUE(game.shows("Guests can't play with friends."));
}

class Restore : public ProxiedGameTest {
protected:
    /// A guest connects an account that has a village already, and asks for that one.
    Restore() {
        // The account's village has to exist before the guest signs in as Ada, or there would be
        // nothing to restore. The constructor ends with the question open, so a test begins by
        // answering it.
        settle(ada, {.level = 2, .coins = 4242, .matches = 9, .buildings = 4});
        reachVillage(game);
        FacebookManager::Instance().CallFBLoginFromIngame();
        signInAs(game, "Ada");
        game.waitFor("Yes");
    }

    ApiPlayer ada{"Ada"};
};

TEST_F(Restore, StartsUpAgainInTheOtherVillage) {
    game.tap("Yes");
    game.wait(5s);
    const Json look = game.look();
    EXPECT_EQ(look["userId"].asInt64(), ada.userId);
    // The 25 stars of the finished first level plus one for each of the 4 buildings in the second.
    EXPECT_EQ(look["stars"].asInt(), 29);
    EXPECT_TRUE(game.shows("4,242") && game.canTap("Attack") && Util::canTakeInput()) << look.dump();
}

TEST_F(Restore, CanEndAtAStopScreenToo) {
    // The answer to Yes loads the profile again through InitGame, so a blocked profile in that
    // reply has to stop the game here just as at launch.
    proxy.fail("InitGame", Fault::garble(R"({"Result":"OK","profile":{"userId":5,"isBlocked":true}})"));
    game.tap("Yes");
    game.wait(1s);
    EXPECT_TRUE(game.shows("has been blocked"));
    EXPECT_FALSE(game.canTap("Attack"));
}

/// Every number, text and list of the value replaced by `junk`.
Json spoilt(const Json& value, const Json& junk) {
    // A list becomes two entries: its first one spoilt from within, then the bare junk. With junk
    // 0, [{"a":1},{"a":2}] turns into [{"a":0},0], so both wrong values and a wrong type of entry
    // are tried.
    if (value.isArray()) return Json::array({spoilt(value[size_t{0}], junk), junk});
    if (!value.isObject()) return junk;
    Json object;
    for (const auto& [key, member] : value.members()) object.set(key, spoilt(member, junk));
    return object;
}

class SpoiltStartUp : public ProxiedGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpoiltStartUp, NeverCrashesOrHangs) {
    // A real reply is fetched first, so the spoilt one has the server's own field names and
    // nesting.
    ApiPlayer player = prepareProfile(game, {.matches = 9, .buildings = 3});
    const Json sound =
        player.call("Zephrun/services/InitGame.php",
                    Json::object({{"extraParams", Json::object({{"android_notificaion_id", player.pushToken}})}}));
    Json reply = spoilt(sound, Json::parse(GetParam()).value()).set("Result", "OK");
    // These fields are put back to usable values, here and in the config below, because a blocked
    // player, an old version or maintenance would stop the game before it read the rest.
    reply.set("profile", Json(reply["profile"]).set("userId", 5).set("isBlocked", false).set("FtueComplete", true));
    reply.set("config", Json(reply["config"]).set("Version", "0").set("MAINTAINANCE", false));
    proxy.fail("InitGame", Fault::garble(reply.dump()));
    // The gift list mixes an entry that is no object with an id far beyond the range of a 64-bit
    // integer, and it is served on each request.
    proxy.fail("com/kelpo/api", Fault::garble(R"({"Result":"OK","gifts":[7,{"giftId":1e99}]})"), FaultProxy::Always);

    game.wait(8s);
    // Either end is accepted: the map, or an error page that offers Retry. A crash or a hang gives
    // neither.
    EXPECT_TRUE(game.look()["scene"].asString() == "MapScene" || game.canTap("Retry"));
}

// The values are JSON source, which is why the text carries its own quotes.
INSTANTIATE_TEST_SUITE_P(Junk, SpoiltStartUp, testing::Values("1e300", "-1e300", "0", "\"text\"", "[[{}]]"));

}  // namespace
