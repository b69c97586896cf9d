/*
 * Pins down what the game sends to the back end: the path, the method and the order of keys for
 * each kind of request, and the values that depend on the state of play. The first test sends
 * every row of everyKind() through HttpRequestHandler and compares it with what the proxy
 * recorded; the others build a body directly with bodyOf() and send nothing for it. Bodies are
 * filled from the shared player and opponent records, so the tests set those records before they
 * build one. Some bodies also change these records while they are built, so the order of the
 * checks matters.
 */
#include "attack/hud/InGameHudController.h"
#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/RequestKind.h"
#include "core/engine/GameEngine.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

using namespace support;
using enum HTTP_STATE;

namespace {

// Joins the top-level keys with single spaces in the order they stand in the object, so a changed
// order fails as well as a missing key. {"a":1,"b":{"c":2}} gives "a b", and an empty object gives
// an empty string.
std::string keysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.members()) keys += (keys.empty() ? "" : " ") + member.key;
    return keys;
}

// Building a body can leave traces: the one for CALL_RAIDED marks the opponent as raided during a
// raid, and the one for GET_OBJECTIVE uses up the revenge flag. Call it once for each body wanted.
Json bodyOf(HTTP_STATE kind, const ExtraData& extra = {}) {
    return RequestKind::of(kind)->body(extra);
}

// Kinds that share a path and a body share a row. extra is handed over with the request and may
// hold more than the body is allowed to pass on.
struct Expected {
    std::vector<HTTP_STATE> kinds;
    std::string path;
    std::string keys;
    ExtraData extra{};
};

// The rows hold literal expectations, so a renamed key or a new order must be entered here too.
// Extras that are not for the back end are left in on purpose: UPDATE_COINS gets positions and
// purchaseTime, but only purchaseTime may show up among the keys.
std::vector<Expected> everyKind() {
    const std::string game = "Zephrun/services/", profile = "com/kelpo/api/client/profile/";
    const std::string social = "com/kelpo/api/client/social/", board = "com/kelpo/api/client/leaderboard/";
    const std::string update = profile + "UpdateProfile.php";
    // who ends in a space because more keys follow it in each row that uses it. modeFirst has
    // none, since it also stands alone, so whatever is added to it brings its own space, as times
    // does.
    const std::string who = "appId userId secretKey mode ", modeFirst = "appId mode userId secretKey";
    const std::string times = " AnalyticsData LastSavedTime LastDailyBonus";
    const std::string standing = "BuildingsAvailableToDestory";
    const std::string ranking =
        "appId secretKey mode userId leaderboardId value avtar picUrl name XP saveOrdering "
        "top higher lower ordering singleEntryPerUser";
    const std::string giving = "appId secretKey toUserId giftId giftOtherInformation userId idType";
    // An empty gift is enough here, as only the keys are compared.
    const ExtraData gift{{"Gift", Json::object()}};
    // clang-format off
    return {
        {{INIT_API}, game + "InitGame.php", modeFirst + " extraParams"},
        {{XP_LEVEL_UP}, game + "XPLevelUpAPI.php", modeFirst + " AnalyticsData"},
        {{GET_OBJECTIVE}, game + "GetObjective.php", modeFirst + " opponentUserId supplyCount isRevenge"},
        {{GET_NEW_OPPONENT}, game + "GetNewOpponent.php", modeFirst},
        {{GetNewOpponentRefresh}, game + "GetNewOpponentRefresh.php", modeFirst + " Coins", {{"Coins", 5}}},
        {{CALL_RAIDED}, game + "CallRaided.php", "appId userId name secretKey mode opponentUserId picUrl Coins "
            "coinsEarned INGAME_GIFTS_COUNT avtar opponentXPLevel isRaid profile defenceData AnalyticsData"},
        {{UPDATE_COINS}, update, who + "Coins" + times + " purchaseTime", {{"positions", Vec2(1)}, {"purchaseTime", 9}}},
        {{UPDATE_POSITIONS}, update, who + "positions Coins defenceData " + standing + times},
        {{UPDATE_ENERGIES}, update, who + "Energies" + times},
        {{UPDATE_FB_ID}, update, who + "fb_id accessToken" + times},
        {{UPDATE_PROFILE}, update, who + "fb_id accessToken picUrl Energies Coins positions " + standing + " name" + times},
        {{UPDATE_PIC_URL}, update, who + "picUrl accessToken" + times},
        {{REPAIR_BUILDINGS}, update, "appId userId secretKey Coins mode positions " + standing + times,
            {{"Coins", 5}, {"BuildingType", BuildingType::B3}}},
        {{REWARD_COLLECT, CHEST_COLLECT, UPDATE_ENERGIES_COINS}, update, who + "Coins Energies INGAME_GIFTS_COUNT" + times},
        {{UPDATE_PROFILE_INGAME, UPDATE_PROFILE_NAME}, update, who + "fb_id name picUrl android_notificaion_id avtar" + times},
        {{UPDATE_FB_DATA}, update, who + "fb_id android_notificaion_id name picUrl InviteRewardGiven" + times},
        {{UPDATE_GIFTS_DATA}, update, who + "GiftsSentData AnalyticsData LastSavedTime"},
        {{UPDATE_DEFENCE_DATA}, update, who + "picUrl defenceData Energies" + times + " Coins doNotAttack",
            {{"Coins", 5}, {"point", Vec2(1)}, {"doNotAttack", false}}},
        {{UPDATE_FtueData}, update, who + "FtueComplete FtueIndex doNotAttack" + times},
        {{UPDATE_NotifyMe}, update, who + "NotifyMe NotifyMeGeneral" + times},
        {{GET_TIME}, "util/GetCountry.php", ""},
        {{GET_REVENGE, GET_PROFILE}, profile + "GetProfile.php", "appId userId secretKey mode"},
        {{DELETELE_PROFILE}, profile + "DeleteProfile.php", "appId userId secretKey"},
        {{GET_LEADERBOARD_GLOBAL}, board + "UpdateAndGetLeaderboard.php", ranking},
        {{GET_LEADERBOARD_COUNTRY}, board + "UpdateAndGetLeaderboardWithFilter.php", ranking + " filter"},
        {{SEND_GIFT}, profile + "SendGift.php", giving + " fb_id", gift},
        {{SEND_GIFT_WITH_USER_ID}, profile + "SendGift.php", giving, gift},
        {{RECIEVE_GIFTS, RECIEVE_GIFTS_BACKGROUND}, profile + "ReceiveGifts.php", "appId secretKey idType fb_id userId"},
        {{RECIEVE_GIFTS_WITH_USER_ID, RECIEVE_GIFTS_WITH_USER_ID_BACKROUND}, profile + "ReceiveGifts.php",
            "appId secretKey idType userId"},
        {{CONSUME_GIFTS, CONSUME_ALL_GIFTS, CONSUME_APP_INVITE_GIFTS}, profile + "ConsumeGift.php",
            "appId secretKey idType fb_id userId giftAutoIds"},
        {{GET_FRIENDS, GET_FRIENDS_BACKGROUND}, social + "FetchFriendsProfile.php", "appId secretKey userId"},
        {{REGISTER_FOR_NOTIFICATION}, social + "RegisterOtherUserForNotifications.php",
            "appId secretKey mode userId otherUsers expiry"},
        {{SEND_NOTIFICATION_FOR_FRIEND_GIFT}, social + "SendPushNotification.php",
            "appId secretKey userId title body type soundType sendOtherUsers additionalData",
            {{"additionalData", Json::object()}}},
    };
    // clang-format on
}

class RequestBodies : public ProxiedGameTest {
protected:
    PlayerProfile& player = PlayerProfile::getInstace();
    OppProfileData& opponent = OppProfileData::getInstace();
};

TEST_F(RequestBodies, EveryKindGoesToItsPathWithItsKeysInOrder) {
    reachVillage(game);
    player.setName("Ada");
    player.setFB_ID("77");
    player.setPicUrl("https://example.org/ada");
    // The empty pattern fits any path, so from here on each request is dropped and no reply can
    // change the profile between two rows. It comes after reachVillage(), which still needs an
    // answering back end.
    proxy.fail("", Fault::drop(), FaultProxy::Always);
    // The numeric values of the kinds that run in the background. The handler must not take them
    // as its current state, so NONE is expected for them below.
    const std::set<int> background{15, 23, 24, 25, 29, 31, 36, 37, 38, 41};

    HttpRequestHandler& handler = HttpRequestHandler::Instance();
    size_t kinds = 0;
    for (const Expected& row : everyKind()) {
        for (const HTTP_STATE kind : row.kinds) {
            SCOPED_TRACE(static_cast<int>(kind));
            ++kinds;
            // Forgets the previous request, so that kinds sharing a path still find exactly one.
            proxy.forgetRequests();
            handler.addHttpRequest(kind, {}, {}, row.extra);
            EXPECT_EQ(handler.CurrentState(), background.contains(static_cast<int>(kind)) ? NONE : kind);
            // A single frame has to be enough for the request to leave.
            game.frame();
            const auto sent = proxy.requests(row.path);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].path, row.path);
            // GET_TIME is the one kind fetched with GET; it has no body, which is why its row
            // expects no keys.
            EXPECT_EQ(sent[0].method, kind == GET_TIME ? "GET" : "POST");
            EXPECT_EQ(keysOf(sent[0].json()), row.keys);
        }
    }
    // Catches a kind that was added to SERVICE_MAP without a row in the table.
    EXPECT_EQ(kinds, HttpRequestHandler::SERVICE_MAP.size());
}

TEST_F(RequestBodies, OnlyANewPlayerDescribesThemselvesAtStartUp) {
    PlayerProfile::FCM_TOKEN_ANDROID = "token";
    EXPECT_EQ(keysOf(bodyOf(INIT_API)["extraParams"]), "android_notificaion_id avtar doNotAttack AnalyticsData");
    // Having a user id is what makes the player a known one: from here the start-up request
    // carries the token alone and drops the avatar and the other starting values.
    player.setUserId(42);
    EXPECT_EQ(keysOf(bodyOf(INIT_API)["extraParams"]), "android_notificaion_id");

    // The userId in the notice is the receiver. It has to move to the top level of the body,
    // leaving type and giftId behind in their old order.
    const Json notice = Json::object({{"type", 100}, {"userId", 7}, {"giftId", 2}});
    const Json body = bodyOf(SEND_NOTIFICATION_FOR_FRIEND_GIFT, {{"additionalData", notice}});
    EXPECT_EQ(body["userId"].asInt(), 7);
    // No name was set, so the sender appears as Guest followed by the user id 42 from above.
    EXPECT_EQ(body["body"].asString(), "Guest42 has accepted your invite! Please collect your gift.");
    EXPECT_EQ(body["additionalData"].dump(), R"({"type":100,"giftId":2})");
}

TEST_F(RequestBodies, ARepairAndARaidDescribeTheirOutcome) {
    reachVillage(game, {.buildings = 3, .damaged = 3});
    // The body describes the village as it will be after the repair: B3, at index 2, is already
    // whole, while its neighbour at index 1 stays damaged. The player's own record must not change
    // yet.
    const Json repair = bodyOf(REPAIR_BUILDINGS, {{"Coins", 500}, {"BuildingType", BuildingType::B3}});
    EXPECT_EQ(repair["Coins"].asInt(), 500);
    EXPECT_TRUE(repair["positions"][1]["isDamaged"].asBool());
    EXPECT_FALSE(repair["positions"][2]["isDamaged"].asBool());
    EXPECT_TRUE(player.isBuildingNeedsTobeRepaired(BuildingType::B3)) << "not before the back end agrees";

    // A raid has to report 1000: no more than the opponent's 1000.5, although 1234.9 was taken,
    // and without the fraction. An attack on the same figures reports 0.
    opponent.setDefaultCoins(1000.5);
    InGameHudController::setStolenCoins(1234.9);
    GameEngine::Instance().attackMode = ATTACK_MODE::MODE_ATTACK;
    EXPECT_EQ(bodyOf(CALL_RAIDED)["Coins"].asDouble(), 0);
    EXPECT_FALSE(opponent.IsRaided());
    // The attack is checked before the raid because the raid's body sets IsRaided(), which would
    // spoil the check that an attack leaves it alone.
    GameEngine::Instance().attackMode = ATTACK_MODE::MODE_RAID;
    EXPECT_EQ(bodyOf(CALL_RAIDED)["Coins"].asDouble(), 1000);
    EXPECT_TRUE(opponent.IsRaided());

    // The flag lasts for one body: the first says true and clears it, so the second says false.
    opponent.setIsTakingRevenge(true);
    EXPECT_TRUE(bodyOf(GET_OBJECTIVE)["isRevenge"].asBool());
    EXPECT_FALSE(bodyOf(GET_OBJECTIVE)["isRevenge"].asBool());
}

}  // namespace
