/*
 * Lists the profiles that have an account as friends of the signed-in player; no friendship is
 * stored.
 */
#include "server/social/Friends.h"

#include "server/api/Call.h"
#include "server/players/Session.h"

namespace zephrun::server {

namespace {

/// More than the game has rows for.
constexpr int MaxFriends = 200;

}  // namespace

Json listFriends(Call& call) {
    const int64_t account = Session::ofOwner(call).player.account;
    Json friends = Json::array();
    // Guests have account 0 and get an empty list. Beyond 200 friends, those with the lowest
    // account ids are kept.
    if (account) {
        Rows rows = call.db().query(
            "SELECT id, account, name, avatar FROM profiles WHERE account > 0 AND account != ? ORDER BY account LIMIT "
            "?",
            account, MaxFriends);
        while (rows.next()) friends.push(Identity::read(rows).json(call.site));
    }
    return Json::object({{Keys::Data_ATTRIBUTE, friends}});
}

}  // namespace zephrun::server
