/*
 * Checks how the game copes with lost, refused, malformed and slow replies: which failures offer
 * Retry, which stay silent, and what they leave unchanged. It also covers the session cookie, the
 * download of user pictures and the overlay that blocks input. Most tests queue faults for a path
 * with proxy.fail(), send a request through HttpRequestHandler and then look at the screen, the
 * player and the requests recorded by the proxy. A fault has to be queued before the request it is
 * meant for, and faults for the same path are used up in the order they were queued.
 */
#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/pictures/UserPicture.h"
#include "backend/requests/HttpRequest.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Files.h"
#include "platform/scene/App.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"
#include "village/levels/LoadAllAssets.h"

using namespace support;
using enum HTTP_STATE;

namespace {

class Requests : public ProxiedGameTest {
protected:
    void send(HTTP_STATE kind, ExtraData extra = {}, Receiver receiver = {}) {
        HttpRequestHandler::Instance().addHttpRequest(kind, std::move(receiver), {}, std::move(extra));
        // Gives the reply or the fault time to arrive, so tests can check the outcome right after
        // the call.
        game.wait(0.5s);
    }
    void retry() {
        game.tapWhenReady("Retry");
        game.wait(0.5s);
    }
    /// The coins in each saved balance so far.
    std::vector<int> balancesSent() const {
        std::vector<int> balances;
        // A request sent again is listed again, so the result shows the order of all attempts and
        // not just the final balance.
        for (const auto& request : proxy.requests("UpdateProfile")) balances.push_back(request.json()["Coins"].asInt());
        return balances;
    }

    PlayerProfile& player = PlayerProfile::getInstace();
};

TEST_F(Requests, RetrySendsEveryFailedRequestUnchangedAndInOrder) {
    ApiPlayer server = reachVillage(game, {.coins = 0});
    proxy.forgetRequests();
    // Three drops cover both first attempts and the first retry; the second retry gets through.
    proxy.fail("UpdateProfile", Fault::drop(), 3);
    for (int i = 0; i < 2; ++i) {
        // setCoins() adds to the balance, so the two requests carry 1 and 2.
        player.setCoins(1);
        send(UPDATE_COINS);
    }
    EXPECT_TRUE(game.shows("check your internet"));
    EXPECT_FALSE(Util::canTakeInput());

    // Raises the balance to 102, which must not show up in the retries: they repeat the bodies as
    // first sent.
    player.setCoins(100);
    retry();
    EXPECT_EQ(balancesSent(), (std::vector{1, 2, 1})) << "the second waits behind the first";
    retry();
    EXPECT_EQ(balancesSent(), (std::vector{1, 2, 1, 1, 2}));
    // The back end keeps the balance that arrives last. Had the two retries changed places, it
    // would be left with 1.
    EXPECT_EQ(server.start()["Coins"].asInt(), 2);
    EXPECT_TRUE(Util::canTakeInput());
    EXPECT_FALSE(game.canTap("Retry"));
}

TEST_F(Requests, AReplyThatIsNoSuccessOpensRetryAndChangesNothing) {
    reachVillage(game, {.coins = 77});
    // Runs from text that is no JSON, through valid JSON of the wrong shape, to a success without
    // a usable profile. The 200,000 open brackets would exhaust the stack of a parser that
    // recurses without a limit.
    const std::string replies[] = {"",
                                   "<html>",
                                   "[]",
                                   "\"OK\"",
                                   "{}",
                                   R"({"Result":["OK"]})",
                                   std::string(200'000, '['),
                                   R"({"Result":"OK"})",
                                   R"({"Result":"OK","profile":7})"};
    // All nine are queued at once: the send below meets the first, each retry in the loop brings
    // on the next, and the last retry finds no fault left.
    for (const std::string& reply : replies) proxy.fail("XPLevelUp", Fault::garble(reply));
    send(XP_LEVEL_UP);
    for (const std::string& reply : replies) {
        EXPECT_TRUE(game.shows("Could not connect")) << reply.substr(0, 40);
        EXPECT_EQ(player.Coins(), 77);
        retry();
    }
}

TEST_F(Requests, BackgroundFailuresStaySilentOrTellTheirReceiver) {
    struct Board : HttpRequestCallback {
        // Appends what it hears, so a second call for the same request would show up in the
        // comparison.
        void ResponceCallBack(const Json& reply) override { heard += reply.dump(); }
        std::string heard;
    };
    reachVillage(game);
    for (const Fault& fault : {Fault::drop(), Fault::refuse()}) {
        // A fault marked Always stays in force, so the first one has to go before the second can
        // be tested alone.
        proxy.clearFaults();
        proxy.fail("com/kelpo/api", fault, FaultProxy::Always);
        const auto board = std::make_shared<Board>();
        send(GET_LEADERBOARD_GLOBAL, {}, board);
        send(RECIEVE_GIFTS_BACKGROUND);
        // The receiver hears of one error, exactly once; the gift request, which has no receiver,
        // must leave no trace at all.
        EXPECT_EQ(board->heard, R"({"Result":"Error"})");
        EXPECT_TRUE(Util::canTakeInput() && !game.canTap("Retry"));
    }
    // The refusal from the last round of the loop still applies, so this request fails as well.
    send(UPDATE_NotifyMe);
    EXPECT_TRUE(game.canTap("Retry")) << "a refused switch would otherwise be lost unseen";
}

TEST_F(Requests, TheMapStaysStillAfterRetryWhileAPageIsOpen) {
    reachVillage(game);
    game.tapWhenReady("Build");
    proxy.fail("UpdateProfile", Fault::drop());
    send(UPDATE_ENERGIES);
    retry();
    // The open page set this flag before the error came up, so closing the error must not clear
    // it; only closing the page may.
    EXPECT_TRUE(UIHandler::isUiActive);
    game.tapWhenReady("Close");
    game.wait(0.5s);
    EXPECT_FALSE(UIHandler::isUiActive);
}

TEST_F(Requests, ARefusalWithoutRetryLeavesTheVillageAwake) {
    reachVillage(game);
    proxy.fail("UpdateProfile", Fault::refuse(401));
    send(UPDATE_PROFILE_INGAME);
    EXPECT_TRUE(Util::canTakeInput() && !game.canTap("Retry"));

    // No fault is queued for this path: the message has to follow from the back end's own answer
    // about user 5.
    send(GET_REVENGE, {{"opponentUserId", 5}});
    EXPECT_TRUE(game.shows("User not present!"));
    EXPECT_TRUE(Util::canTakeInput());
}

TEST_F(Requests, AnAccountWithAnotherProfileOffersThatOneAndForgetsTheBots) {
    reachVillage(game);
    // Stands for a saved opponent, which must be gone once the other profile has been found.
    writeFile(DataFolder::path("opp2"), "{}");
    proxy.fail("UpdateProfile", Fault::garble(R"({"Result":"Error","Code":208,"User Id Found":4711})"));
    send(UPDATE_PROFILE_INGAME);
    EXPECT_EQ(UIHandler::Instance().currentPage, PAGE::UserPresentPopup);
    EXPECT_EQ(KelpoApiConstants::deleteUserID, "4711");
    EXPECT_FALSE(fileExists(DataFolder::path("opp2")));
}

TEST_F(Requests, AReplyDuringAPauseAsksForTheTimeOnce) {
    reachVillage(game);
    proxy.fail("GetCountry", Fault::garble(R"({"Time":1900000000000,"Country":"Peru"})"));
    // The pause is set before the request, so that the reply arrives during it. That reply has to
    // trigger one request for the time and end the pause state.
    App::setPaused(true);
    send(UPDATE_COINS);
    EXPECT_EQ(proxy.requests("GetCountry").size(), 1u);
    EXPECT_FALSE(UIHandler::isInPause);
    EXPECT_EQ(player.Country(), "Peru");
    // The clock runs on from the received time, and send() waits half a second, so a second of
    // leeway is allowed.
    EXPECT_NEAR(Util::getActualServerTime(), 1'900'000'000'000, 1000);
}

TEST_F(Requests, TheFirstSessionCookieGoesWithEveryLaterRequestButNoPicture) {
    const ApiPlayer ada("Ada");
    prepareProfile(game);
    // Clears what preparing the profile sent, so that the first InitGame found below belongs to
    // this start.
    proxy.forgetRequests();
    waitForMap(game);
    send(GET_TIME);
    Image& image = Object::create("Row").add<Image>();
    showUserPicture(image, ada.userId, AVTAR_ID::AVTAR_FB, Settings::current().graphUrl + ada.socialId + "/picture");
    game.frame();

    EXPECT_EQ(proxy.requests("InitGame").at(0).cookie, "");
    // Only the name and value of the cookie are kept; the attributes that a server adds after a
    // semicolon must not be sent back.
    EXPECT_TRUE(HttpRequest::sessionID.starts_with("PHPSESSID=") &&
                HttpRequest::sessionID.find(';') == std::string::npos);
    EXPECT_EQ(proxy.requests("GetCountry").at(0).cookie, HttpRequest::sessionID);
    EXPECT_EQ(proxy.requests("/picture").at(0).cookie, "");
}

TEST_F(Requests, AUsersPictureIsDownloadedOnceAndNeverLandsOnAnotherUsersRow) {
    const ApiPlayer ada("Ada");
    const std::string address = Settings::current().graphUrl + ada.socialId + "/picture";
    const Sprite none = LoadAllAssets::DefaultProfileImage();
    Image& image = Object::create("Row").add<Image>();

    // Two ways to go wrong: a proper picture under status 404, and a success whose bytes are no
    // picture. The third address below, a local file, must not be loaded at all. In each case the
    // default picture stays.
    proxy.fail("/picture", Fault::garble(Resources::read("pictures/avatar/1.png").value(), 404));
    proxy.fail("/picture", Fault::garble("no picture"));
    for (const std::string& bad : {address, address, "file://" + Resources::folder() + "/pictures/avatar/1.png"}) {
        showUserPicture(image, ada.userId, AVTAR_ID::AVTAR_FB, bad);
        game.wait(0.1s);
        EXPECT_EQ(image.sprite, none);
    }

    showUserPicture(image, ada.userId, AVTAR_ID::AVTAR_FB, address);
    // Gives the row to another user while the first one's picture is still on its way. When it
    // arrives, it must not replace the new avatar.
    showUserPicture(image, 5, AVTAR_ID::AVTAR_3, "");
    game.wait(0.1s);
    EXPECT_EQ(image.sprite, sprite("avatar/3"));

    showUserPicture(image, ada.userId, AVTAR_ID::AVTAR_FB, address);
    // Checked before any frame passes, so the picture has to come from the earlier download.
    EXPECT_TRUE(image.sprite && image.sprite != none);
    game.wait(0.1s);
    // The two spoiled downloads and the good one; neither the file address nor the repeat made a
    // request.
    EXPECT_EQ(proxy.requests("/picture").size(), 3u);
}

TEST_F(Requests, TheOverlayBlocksAtOnceButShowsOnlyForASlowRequest) {
    game.waitFor("Guest");
    HttpRequestHandler& handler = HttpRequestHandler::Instance();
    handler.enableCanvas(true, false);
    // Held by reference, so both checks below read the current colour.
    const Color& veil = handler.whiteImageObject->get<Group>()->color;
    // At 0.3 s taps are blocked while the veil is still invisible; by 0.8 s it is opaque. A quick
    // request thus causes no flicker.
    game.wait(0.3s);
    EXPECT_FALSE(game.canTap("Guest"));
    EXPECT_EQ(veil.a, 0);
    game.wait(0.5s);
    EXPECT_EQ(veil.a, 1);
}

TEST_F(Requests, ALevelUpWhoseDownloadFailedStillBringsItsChest) {
    // Queued before the village is reached, so that the first request for xp6 already meets a
    // fault.
    proxy.fail("xp6", Fault::drop(), 2);
    reachVillage(game, {.level = 5, .buildings = 25});
    game.tapWhenReady("OK");
    game.tapWhenReady("Retry");
    game.waitUntil("the chest", [] { return ChestPopupHandler::isChestAvailableToCollect; });
    EXPECT_EQ(player.CurrentXp(), 6);
}

}  // namespace
