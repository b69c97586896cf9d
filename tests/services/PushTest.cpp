/*
 * Feeds push messages and invite links to the game and checks what they leave behind: banners, the
 * mark on the log, friends, gifts and requests. Some tests hand a message or link straight to the
 * handler and look at the result at once; others send it through the server and the proxy and wait
 * in real time. What a report does depends on when it comes, so the tests cover the time before
 * the start-up reply, the time between that reply and the map, and the village itself.
 */
#include <filesystem>
#include <thread>

#include "backend/requests/Zip.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/SceneLoader.h"
#include "platform/data/Encoding.h"
#include "platform/storage/Preferences.h"
#include "protocol/ServicePaths.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "sdk/local/LocalPush.h"
#include "services/push/FCMHandler.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

using namespace support;
using Message = sdk::Push::Message;

namespace {

class PushMessages : public ProxiedGameTest {
protected:
    /// A message takes real time, which the simulated clock does not wait for.
    void waitForNews(const std::string& what, const std::function<bool()>& arrived) {
        // Each check costs 5 ms of real time, so a long wait here is slow for the person running
        // the tests too.
        game.waitUntil(what, [&arrived] {
            std::this_thread::sleep_for(5ms);
            return arrived();
        });
    }
    static const std::deque<NOTIFICATIN_DATA>& banners() {
        return InGameNotifcationmanager::Instance().Notifications();
    }

    PlayerProfile& player = PlayerProfile::getInstace();
    FCMHandler& handler = FCMHandler::Instance();
};

TEST_F(PushMessages, OnlyReportsAboutTheVillagesOnScreenBecomeBanners) {
    reachVillage(game, {.matches = 9});
    const OppProfileData& opponent = OppProfileData::getInstace();
    const std::string me = std::to_string(player.UserId()), them = std::to_string(opponent.UserId());
    const std::string level = std::to_string(opponent.CurrentXp());
    using enum NOTIFICATION_TYPE;
    // An empty second value means no banner. Type 1 reports on the player's village and counts
    // only at the player's level, which is 1 here. Type 0 reports on the opponent's village: user
    // and level must both match the opponent on screen, and the attacker must not be the player.
    // The row with level "99", for example, fails on the level alone. The last rows carry a nested
    // type, a number too large for 64 bits and no data at all; they must be passed over without an
    // error.
    const std::pair<Message, std::optional<NOTIFICATION_TYPE>> cases[] = {
        {{{"type", "1"}, {"UrXP", "1"}, {"userId", "5"}, {"isRaid", "TRUE"}}, NOTIFICATION_RAIDED_USER},
        {{{"type", "1"}, {"UrXP", "1"}, {"userId", "5"}, {"isRaid", "1"}}, NOTIFICATION_ATTACKED_USER},
        {{{"type", "1"}, {"UrXP", "2"}, {"userId", "5"}}, {}},
        {{{"type", "0"}, {"userId", them}, {"opponentXP", level}, {"opponentUserId", "5"}}, NOTIFICATION_ATTACKED_OPP},
        {{{"type", "0"}, {"userId", them}, {"opponentXP", level}, {"opponentUserId", me}}, {}},
        {{{"type", "0"}, {"userId", them}, {"opponentXP", "99"}, {"opponentUserId", "5"}}, {}},
        {{{"type", "0"}, {"userId", "6"}, {"opponentXP", level}, {"opponentUserId", "5"}}, {}},
        {{{"type", "1"}, {"UrXP", "1"}, {"additionalData", R"({"type":7})"}}, {}},
        {{{"type", "99999999999999999999"}}, {}},
        {{}, {}},
    };
    for (const auto& [message, kind] : cases) {
        const size_t before = banners().size();
        handler.OnMessageReceived(message);
        // Adds 1 or 0 to the earlier count, so banners of previous rows may stay. It has to be an
        // ASSERT, since back() on an empty deque is undefined.
        ASSERT_EQ(banners().size(), before + kind.has_value());
        if (kind) {
            // The attacker is "5" in each row that makes a banner, whether the message names him
            // in userId (type 1) or in opponentUserId (type 0).
            EXPECT_TRUE(banners().back().NotifcationType() == kind && banners().back().userId == "5");
        }
    }
}

TEST_F(PushMessages, BeforeTheVillageAReportOnlyMarksTheLogUnseen) {
    // Any value but 0 would do: it makes the later reset to 0 visible.
    Preferences::setInt("visitedRevengeLogs", 4);
    handler.OnMessageReceived({{"additionalData", R"({"type":100,"giftId":0})"}});
    handler.OnMessageReceived({{"type", "word"}});
    // Runs one frame before the checks, so that work the two messages left for the next frame
    // would show.
    game.frame();
    EXPECT_EQ(Preferences::getInt("visitedRevengeLogs"), 4);
    EXPECT_TRUE(proxy.requests().empty());
    handler.OnMessageReceived({{"type", "1"}});
    EXPECT_EQ(Preferences::getInt("visitedRevengeLogs"), 0);
}

TEST_F(PushMessages, AfterTheStartUpReplyAReportOnThePlayersLevelWaitsForTheVillage) {
    prepareProfile(game, {.matches = 9});
    // Coins above 0 show that the reply has filled the profile. The check after it makes sure that
    // the map has not opened yet, since the test is about the time between the two.
    game.waitUntil("the start-up reply", [this] { return player.Coins() > 0; });
    ASSERT_EQ(SceneLoader::currentScene(), SceneLoader::SCENE_SplashScene);
    const OppProfileData& opponent = OppProfileData::getInstace();
    handler.OnMessageReceived({{"type", "1"}, {"UrXP", "2"}, {"userId", "6"}});
    handler.OnMessageReceived({{"type", "1"}, {"UrXP", "1"}, {"userId", "5"}});
    handler.OnMessageReceived({{"type", "0"},
                               {"userId", std::to_string(opponent.UserId())},
                               {"opponentXP", std::to_string(opponent.CurrentXp())},
                               {"opponentUserId", "7"}});

    game.waitUntil("the map scene", [] { return SceneLoader::currentScene() == SceneLoader::SCENE_GAMEPLAY; });
    // Only the second message survives. The first is for level 2, not the player's, and the third
    // is about an opponent who is not on screen yet.
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(banners().front().userId, "5");
}

TEST_F(PushMessages, AMessageIsDeliveredOnceDespiteFailedPollsRepeatsAndASecondStart) {
    reachVillage(game);
    // This is the second start of the title: it must not make a second poll deliver the same
    // message or register another token.
    handler.CustomStart();
    const auto report = R"({"Result":"OK","messages":[{"id":3,"data":{"type":"1","UrXP":"1","userId":"5"}}]})";
    proxy.fail("push/poll", Fault::drop());
    // Rules are tried in the order they were added, so the drop is used up first. Then two polls
    // in a row get the same report, and message 3 arrives twice.
    proxy.fail("push/poll", Fault::garble(report), 2);
    // Any news ends the poll that is waiting now.
    ApiPlayer newcomer("Ada");
    const Json gift = Json::object({{"toUserId", Json::array({player.UserId()})}, {"giftId", 2}, {"idType", "userId"}});
    newcomer.call(ServicePaths::SendGift, gift);
    newcomer.call(ServicePaths::SendPushNotification,
                  Json::object({{"userId", player.UserId()}, {"additionalData", gift}}));

    // The first poll with this acknowledgement gets the repeated report, and the second follows
    // once that has been handled. Only then can the count below reveal a double delivery.
    waitForNews("the last poll", [this] { return proxy.requests(R"("ack":3)").size() >= 2; });
    EXPECT_TRUE(PlayerProfile::getInviteReturnGiftRecievedData());
    // The report may end up as a banner or in the log, so the two are added up; handling it twice
    // would give 2.
    EXPECT_EQ(banners().size() + PlayerProfile::revengeLogs.size(), 1u);
    EXPECT_EQ(proxy.requests("push/token").size(), 3u) << "one each for the fixture, the game and Ada";
}

TEST_F(PushMessages, ALinkIsReadRawOrEscapedAndAnyOtherIsIgnored) {
    player.setUserId(42);
    // Names of three lengths give every kind of Base64 padding.
    for (const char* name : {"A", "Ad", "Ada"}) {
        player.setName(name);
        const std::string payload = FCMHandler::invitePayload();
        const std::string link = FCMHandler::getCustomInviteUri(payload, "AppInvite");
        EXPECT_TRUE(link.ends_with("/1Crm/?InvitedBy=" + payload + "&DevId=AppInvite&apn=com.kelpo.zephrun&amv=0"));
        // The link carries another link inside it. Searching from the end finds the start of the
        // inner one.
        const size_t inner = link.rfind("https://");
        // Four forms of one invitation: the whole link, the inner link alone, the whole link with
        // its inner part escaped, and a raid link with an escaped payload.
        for (const std::string& form :
             {link, link.substr(inner), link.substr(0, inner) + percentEncode(link.substr(inner)),
              FCMHandler::getCustomRaidUri(percentEncode(payload), "AppInvite")}) {
            handler.OnDynamicLink(form);
            const auto invitation = player.getAppInviteData();
            ASSERT_TRUE(invitation) << form;
            EXPECT_TRUE(invitation->FromUserId() == 42 && invitation->Name() == name);
        }
    }

    // Each payload fails at a later stage: empty, not Base64, Base64 without a compressed stream,
    // a stream of broken JSON, and JSON of another type. The last one is 5 MiB of spaces, which is
    // tiny until it is unpacked.
    for (const std::string& payload :
         {std::string(), std::string("%%%"), toBase64("no stream"), Zip::CompressToString("{"),
          Zip::CompressToString(R"({"type":"Other"})"), Zip::CompressToString(std::string(5 << 20, ' '))}) {
        handler.OnDynamicLink(FCMHandler::getCustomInviteUri(payload, "AppInvite"));
    }
    EXPECT_TRUE(PlayerProfile::appInvites.empty());
}

TEST_F(PushMessages, AnInvitedPlayerWhoSignsInRewardsTheInviterOnTheWayToTheMap) {
    ApiPlayer inviter("Ada");
    const Json payload = Json::object({{"type", "AppInvite"}, {"userId", inviter.userId}});
    // The inviter exists only as an API client, so the payload is built by hand. The link must be
    // set before the sign-in, as the invitation is dealt with on the way to the map.
    Settings::current().launchLink = FCMHandler::getCustomInviteUri(Zip::CompressToString(payload.dump()), "AppInvite");
    proxy.forgetRequests();
    game.tapWhenReady("Connect");
    signInAs(game, "Bob");
    waitForMap(game);

    std::string chain;
    // Joins the bare file names in order of arrival, so the comparison checks the sequence as well
    // as the set. The filter leaves the push service's own requests out.
    for (const auto& request : proxy.requests("com/kelpo/api"))
        chain += std::filesystem::path(request.path).stem().string() + " ";
    EXPECT_EQ(chain, "SendGift UpdateProfile SendPushNotification ReceiveGifts FetchFriendsProfile ");
    EXPECT_TRUE(PlayerProfile::isFreind(inviter.userId));
    // Asks as the inviter, which proves that the gift reached the server under Bob's name.
    const Json gifts = inviter.call(ServicePaths::ReceiveGifts, Json::object({{"idType", "userId"}}))["gifts"];
    EXPECT_EQ(gifts[size_t{0}]["giftOtherInformation"]["name"].asString(), "Bob");

    using std::filesystem::perms;
    // Compares the exact permissions: access for the group or for others would fail the test.
    EXPECT_EQ(std::filesystem::status(folder / sdk::LocalPush::TokenFile).permissions(),
              perms::owner_read | perms::owner_write);
}

}  // namespace
