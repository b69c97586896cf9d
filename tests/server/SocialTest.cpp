/*
 * Plays several devices against a running server over HTTP and checks sign-in, friends, gifts and
 * leaderboards. Players come from the fixture's device(), guest() and member(), and moving the
 * simulated clock lets tokens age and daily limits pass. Several checks read the other player's
 * view, because a request that changes nothing may still be answered with OK.
 */
#include "support/ServerTest.h"

namespace server_test {
namespace {

class Social : public ServerTest {
protected:
    // Kind 2 names the receiver by userId, other kinds by fb_id. The name sent along is false, so
    // the gift test can show that the receiver gets the sender's stored name instead.
    static Answer send(Player& from, const Json& to, int kind) {
        return from.post(Paths::SendGift, {{"toUserId", Json::array({to})},
                                           {"giftId", kind},
                                           {"idType", kind == 2 ? "userId" : "fb_id"},
                                           {"giftOtherInformation", Json::object({{"name", "Forged"}})}});
    }
    static Json gifts(Player& player, const char* idType) {
        return player.post(Paths::ReceiveGifts, {{"idType", idType}})["gifts"];
    }
};

TEST_F(Social, AccountsCheckPassphrasesAndTokensExpireUnlessRefreshed) {
    Player player = device();
    EXPECT_EQ(player.signIn("  ").code(), 400);
    EXPECT_EQ(player.signIn("Ann", "abc").code(), 400);
    ASSERT_TRUE(player.signIn(" Ann ").ok());
    // Blanks were trimmed and case is ignored, so this meets Ann's account and its passphrase
    // instead of opening a new one.
    EXPECT_EQ(device().signIn("ANN", "a guess").code(), 401);

    const auto me = [&] {
        return player.http.send(player.setting("graphUrl") + "me?fields=first_name", "",
                                "Authorization: Bearer " + player.accessToken);
    };
    const auto refresh = [&] {
        return player.call("graphUrl", Paths::Refresh, {{"access_token", player.accessToken}});
    };
    // A refresh extends the same token. Refreshed on day 50, it still works on day 100, but on day
    // 111, 61 days after the refresh, it neither works nor can be refreshed.
    platform::Clock::advance(50 * DaySeconds);
    EXPECT_EQ(refresh()["user_id"], player.socialId);
    platform::Clock::advance(50 * DaySeconds);
    EXPECT_EQ(me()["first_name"], "Ann");
    platform::Clock::advance(11 * DaySeconds);
    EXPECT_EQ(me().code(), 401);
    EXPECT_EQ(refresh().code(), 401);
}

TEST_F(Social, AccountsAreEachOthersFriendsAndHavePictures) {
    Player ann = member("Ann");
    const Player bob = member("Bob");
    EXPECT_EQ(guest().post(Paths::FetchFriends)["Data"], Json::array());
    const Json friends = ann.post(Paths::FetchFriends)["Data"];
    const std::string picture = bob.setting("graphUrl") + bob.socialId + "/picture?type=large";
    // Comparing the whole list also shows that neither Ann herself nor the guest is in it.
    EXPECT_EQ(
        friends,
        Json::array({Json::object(
            {{"userId", bob.id}, {"name", "Bob"}, {"avtar", -1}, {"fb_id", bob.socialId}, {"picUrl", picture}})}));
    EXPECT_TRUE(ann.http.send(picture).text.starts_with("\x89PNG"));
}

TEST_F(Social, AGiftArrivesOnceADayIsAnnouncedOnceAndOnlyItsReceiverCollectsIt) {
    Player ann = member("Ann");
    Player bob = member("Bob");
    Player stranger = guest();
    const auto announce = [&](Player& from) {
        // This userId is the receiver's and replaces the sender's own in the body, so the body
        // does not tell who announces.
        return from.post(Paths::SendPushNotification,
                         {{"userId", bob.id}, {"additionalData", Json::object({{"type", 100}, {"giftId", 1}})}});
    };
    EXPECT_EQ(send(stranger, bob.socialId, 1).code(), 403);
    // The second round on the same day is answered with OK too, yet adds neither a gift nor a
    // message.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_TRUE(send(ann, bob.socialId, 1).ok() && announce(ann).ok());
    announce(stranger);
    const Json messages = bob.poll()["messages"];
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["data"]["additionalData"], R"({"type":100,"giftId":1})");

    const Json waiting = gifts(bob, "fb_id");
    ASSERT_EQ(waiting.size(), 1u);
    const Json sender = waiting[0]["giftOtherInformation"];
    // Only these three members are compared: with() changes nothing if they already hold these
    // values.
    EXPECT_EQ(sender, with(sender, {{"userId", ann.id}, {"name", "Ann"}, {"fb_id", ann.socialId}}));
    const Members collect = {{"giftAutoIds", Json::array({waiting[0]["giftAutoId"]})}};
    ann.post(Paths::ConsumeGift, collect);
    EXPECT_EQ(gifts(bob, "fb_id"), waiting);
    EXPECT_TRUE(bob.post(Paths::ConsumeGift, collect).ok());

    platform::Clock::advance(DaySeconds);
    send(ann, bob.socialId, 1);
    EXPECT_TRUE(bob.post(Paths::ConsumeGift, collect).ok());
    EXPECT_EQ(gifts(bob, "fb_id").size(), 1u) << "a late retry must not take the new gift";
}

TEST_F(Social, AnInvitationIsThankedOnceEverAndNeverStopsTheStartUp) {
    Player inviter = guest();
    Player invited = member("Ann");
    // Two days between the sends rule out the daily limit as the reason why the second gift to the
    // inviter adds nothing.
    for (const int64_t to : {int64_t{5}, invited.id, inviter.id, inviter.id}) {
        EXPECT_TRUE(send(invited, to, 2).ok());
        platform::Clock::advance(2 * DaySeconds);
    }
    EXPECT_EQ(gifts(inviter, "userId").size(), 1u);
    EXPECT_EQ(gifts(inviter, "fb_id"), Json::array());
    EXPECT_EQ(gifts(invited, "userId"), Json::array());
}

TEST_F(Social, LeaderboardsRankByStarsWithinTheirFilter) {
    const auto enter = [](Player& player, int stars, const char* filter = nullptr) {
        return player.post(filter ? Paths::FilteredLeaderboard : Paths::Leaderboard,
                           {{"leaderboardId", filter ? 2 : 1},
                            {"value", stars},
                            {"top", 2},
                            {"higher", 2},
                            {"lower", 2},
                            {"filter", filter ? filter : ""}});
    };
    const auto ranks = [](const Json& entries) {
        std::string text;
        for (const Json& entry : entries.items())
            text += entry["rank"].asString() + ":" + entry["value"].asString() + " ";
        return text;
    };
    for (const int stars : {3, 9999, 12, 20, 7, 15, 1, 18}) {
        Player other = guest();
        enter(other, stars);
        enter(other, stars, stars < 10 ? "North" : "South");
    }
    Player me = guest();
    enter(me, 24);
    const Answer board = enter(me, 12);
    // The 9999 counts as 25, and my 24 was replaced by the lower 12. The order is 25, 20, 18, 15,
    // 12, 12, 7, 3, 1, and my 12 ranks sixth, behind the equal one entered earlier.
    EXPECT_EQ(ranks(board["top"]), "1:25 2:20 ");
    EXPECT_EQ(ranks(board["higher"]), "4:15 5:12 ");
    EXPECT_EQ(board["mine"], with(board["mine"], {{"userId", me.id}, {"rank", 6}, {"XP", 1}}));
    EXPECT_EQ(ranks(board["lower"]), "7:7 8:3 ");
    // The entries below 10 went to North, so 12 leads there.
    EXPECT_EQ(enter(me, 12, "North")["mine"]["rank"], 1);
}

}  // namespace
}  // namespace server_test
