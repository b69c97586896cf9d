/*
 * Holds the table that gives each kind of request its service path, its manner and the fields of
 * its body. The table is built once and only read afterwards: HttpRequestHandler takes the paths
 * from all(), finds a row with of() and calls body(), which runs the row's fields over one Json.
 * The fields are functions, so the table fixes what goes out and in which order, while the records
 * are read at the time of sending.
 */
#include "backend/requests/RequestKind.h"

#include "protocol/KelpoApiConstants.h"
#include "protocol/ServicePaths.h"

namespace zephrun {

namespace {

// A null path marks a picture, and an empty field list makes a GET. The last row writes
// GetNewOpponentRefresh out in full because using enum puts the enumerator in this scope, where it
// hides the path of the same name.
std::vector<RequestKind> listKinds() {
    using enum HTTP_STATE;
    using enum RequestKind::Manner;
    using namespace BodyFields;
    using namespace ServicePaths;
    using Keys = KelpoApiConstants;
    using Body = std::vector<BodyField>;

    // This and the next group hold the same four fields and differ only in the place of mode; as
    // field order is the order on the wire, swapping them changes the body.
    const BodyField identity = group({appId, userId, secretKey, mode});
    const BodyField identityModeFirst = group({appId, mode, userId, secretKey});
    // UPDATE_GIFTS_DATA lists the first two itself, since it leaves lastDailyBonus out.
    const BodyField times = group({counters, lastSavedTime, lastDailyBonus});
    // The value of idType has to match the IDs in the row: rows with bySocialId carry socialId as
    // well as userId, while byUserId can do without socialId.
    const BodyField bySocialId = constant(Keys::ATTRIBUTE_idType, Keys::ATTRIBUTE_fb_id);
    const BodyField byUserId = constant(Keys::ATTRIBUTE_idType, Keys::ATTRIBUTE_USER_ID);
    // Both boards share this body and differ in the ID: 1 for the global one, 2 for the country
    // one, whose row adds countryFilter. RowsShown goes out as 3 under top, higher and lower
    // alike.
    const auto leaderboard = [](int id) {
        constexpr int RowsShown = 3;
        return group({appId, secretKey, mode, userId, constant(Keys::ATTRIBUTE_leaderboardId, id), stars, avatar,
                      unlessEmpty(picUrl), unlessEmpty(name), level,
                      constant(Keys::ATTRIBUTE_saveOrdering, Keys::ATTRIBUTE_replace),
                      constant(Keys::ATTRIBUTE_top, RowsShown), constant(Keys::ATTRIBUTE_higher, RowsShown),
                      constant(Keys::ATTRIBUTE_lower, RowsShown),
                      constant(Keys::ATTRIBUTE_ordering, Keys::ATTRIBUTE_asce),
                      constant(Keys::ATTRIBUTE_singleEntryPerUser, true)});
    };

    // Shared by REWARD_COLLECT, CHEST_COLLECT and UPDATE_ENERGIES_COINS, so a field added here
    // goes out with all three.
    const Body rewards{identity, coins, energies, giftBoxes, times};
    // Shared by UPDATE_PROFILE_INGAME and UPDATE_PROFILE_NAME, so saving a name sends the rest of
    // the profile too.
    const Body ownProfile{identity,
                          unlessEmpty(socialId),
                          unlessEmpty(name),
                          unlessEmpty(picUrl),
                          unlessEmpty(pushToken),
                          freshToken,
                          avatar,
                          times};
    // A blocking kind and its background twin share this list, so only the manner sets them apart;
    // giftsByUserId and friends work the same way.
    const Body giftsBySocialId{appId, secretKey, bySocialId, socialId, userId};
    const Body giftsByUserId{appId, secretKey, byUserId, userId};
    const Body collectGifts{appId, secretKey, bySocialId, socialId, userId, giftIds};
    const Body friends{appId, secretKey, userId};

    // clang-format off
    return {
        {INIT_API, InitGame, Blocks, {identityModeFirst, startUpParameters}},
        {XP_LEVEL_UP, LevelUp, Blocks, {identityModeFirst, counters}},
        {GET_OBJECTIVE, GetObjective, Blocks, {identityModeFirst, opponentId, stake}},
        {GET_NEW_OPPONENT, GetNewOpponent, Blocks, {identityModeFirst}},
        {CALL_RAIDED, CallRaided, Blocks,
            {appId, userId, shownName, secretKey, mode, opponentId, picUrl, loot, giftBoxes, avatar, attackedVillage,
             defences, counters}},
        {UPDATE_COINS, UpdateProfile, Blocks, {identity, coins, times, purchaseTime}},
        {UPDATE_POSITIONS, UpdateProfile, Blocks, {identity, positions, coins, defences, standingCount, times}},
        {UPDATE_ENERGIES, UpdateProfile, Blocks, {identity, energies, times}},
        {UPDATE_FB_ID, UpdateProfile, Blocks, {identity, socialId, storedToken, times}},
        {UPDATE_PROFILE, UpdateProfile, Blocks,
            {identity, socialId, storedToken, picUrl, energies, coins, positions, standingCount, name, times}},
        {DOWNLOAD_PROFILE_IMAGE, nullptr, Background, {}},
        {DOWNLOAD_FRIENDS_IMAGE, nullptr, Background, {}},
        {UPDATE_PIC_URL, UpdateProfile, Blocks, {identity, picUrl, storedToken, times}},
        {GET_TIME, GetCountry, Blocks, {}},
        {REPAIR_BUILDINGS, UpdateProfile, Blocks,
            {appId, userId, secretKey, coins, mode, extraValues, repairedVillage, times}},
        {REGISTER_FOR_NOTIFICATION, RegisterForNotifications, Background,
            {appId, secretKey, mode, userId, watchedOpponent}},
        {REWARD_COLLECT, UpdateProfile, Blocks, rewards},
        {GET_REVENGE, GetProfile, Blocks, {appId, attackerId, secretKey, mode}},
        {UPDATE_PROFILE_INGAME, UpdateProfile, Blocks, ownProfile},
        {UPDATE_FB_DATA, UpdateProfile, Blocks,
            {identity, socialId, unlessEmpty(pushToken), unlessEmpty(name), unlessEmpty(picUrl), freshToken,
             inviteRewardGiven, times}},
        {CHEST_COLLECT, UpdateProfile, Blocks, rewards},
        {GET_PROFILE, GetProfile, Blocks, {appId, foundUserId, secretKey, mode}},
        {DELETELE_PROFILE, DeleteProfile, Blocks, {appId, foundUserId, secretKey}},
        {GET_LEADERBOARD_GLOBAL, Leaderboard, Background, {leaderboard(1)}},
        {GET_LEADERBOARD_COUNTRY, FilteredLeaderboard, Background, {leaderboard(2), countryFilter}},
        {SEND_GIFT, SendGift, Background, {appId, secretKey, gift, userId, bySocialId, socialId}},
        {RECIEVE_GIFTS, ReceiveGifts, Blocks, giftsBySocialId},
        {CONSUME_GIFTS, ConsumeGift, Blocks, collectGifts},
        {GET_FRIENDS, FetchFriends, Blocks, friends},
        {UPDATE_GIFTS_DATA, UpdateProfile, Background, {identity, sentGifts, counters, lastSavedTime}},
        {UPDATE_ENERGIES_COINS, UpdateProfile, Blocks, rewards},
        {SEND_NOTIFICATION_FOR_FRIEND_GIFT, SendPushNotification, Background, {appId, secretKey, giftNotice}},
        {CONSUME_ALL_GIFTS, ConsumeGift, Blocks, collectGifts},
        {SEND_GIFT_WITH_USER_ID, SendGift, Blocks, {appId, secretKey, gift, userId, byUserId}},
        {RECIEVE_GIFTS_WITH_USER_ID, ReceiveGifts, Blocks, giftsByUserId},
        {CONSUME_APP_INVITE_GIFTS, ConsumeGift, Blocks,
            {appId, secretKey, byUserId, unlessEmpty(socialId), userId, giftIds}},
        {RECIEVE_GIFTS_WITH_USER_ID_BACKROUND, ReceiveGifts, Background, giftsByUserId},
        {RECIEVE_GIFTS_BACKGROUND, ReceiveGifts, Background, giftsBySocialId},
        {GET_FRIENDS_BACKGROUND, FetchFriends, Background, friends},
        {UPDATE_DEFENCE_DATA, UpdateProfile, Blocks, {identity, picUrl, defences, energies, times, extraValues}},
        {UPDATE_FtueData, UpdateProfile, Blocks, {identity, tutorial, doNotAttack, times}},
        {UPDATE_NotifyMe, UpdateProfile, Background, {identity, notificationSwitches, times}},
        {UPDATE_PROFILE_NAME, UpdateProfile, Blocks, ownProfile},
        {HTTP_STATE::GetNewOpponentRefresh, ServicePaths::GetNewOpponentRefresh, Blocks,
            {identityModeFirst, extraValues}},
    };
    // clang-format on
}

}  // namespace

std::span<const RequestKind> RequestKind::all() {
    // Built on the first call and unchanged afterwards, so the pointers that of() gives stay valid
    // while the program runs.
    static const std::vector<RequestKind> kinds = listKinds();
    return kinds;
}

// The first row with the state wins, whereas the handler's map of paths keeps the last, so a state
// must stand in one row only. The pointer leads into the static table, not into the temporary
// span.
const RequestKind* RequestKind::of(HTTP_STATE state) {
    const auto found = std::ranges::find(all(), state, &RequestKind::state);
    return found == all().end() ? nullptr : &*found;
}

Json RequestKind::body(const ExtraData& extra) const {
    Json json;
    // Without fields the Json stays null, which is what makes GET_TIME a GET. A
    // std::invalid_argument from a field drops the half-built body and passes on to
    // addHttpRequest, which logs it.
    for (const BodyField& field : fields) field(json, extra);
    return json;
}

}  // namespace zephrun
