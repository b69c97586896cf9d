/*
 * Stores a player's stars on a board and returns the part of the ranking around them. A Board
 * takes its number from the request and its filter from the caller; enter writes the score first,
 * then derives the player's rank and cuts the lists out of the same order. Ranks are not stored
 * but counted for each request.
 */
#include "server/social/Leaderboards.h"

#include <algorithm>

#include "server/api/Call.h"
#include "server/players/Session.h"

namespace zephrun::server {

namespace {

constexpr int BoardCount = 2;
constexpr int MaxRows = 20;

/// Most stars first; among equals, the older profile.
class Board {
public:
    Board(Call& call, std::string filter)
        : call_(call),
          number_(call.body[Keys::ATTRIBUTE_leaderboardId].integer(1, BoardCount)),
          filter_(std::move(filter)) {}

    Json enter(const Profile& player, int64_t stars) {
        Database& db = call_.db();
        db.run("REPLACE INTO scores VALUES (?, ?, ?, ?)", player.id, number_, filter_, stars);
        // Counts the rows that come before the player. The condition must describe the same order
        // as ORDER BY in entries, or offsets and ranks would drift apart.
        const int64_t ahead = db.find(
                                    "SELECT count(*) FROM scores WHERE board = ?1 AND filter = ?2 AND stars >= ?3 AND "
                                    "(stars > ?3 OR player < ?4)",
                                    number_, filter_, stars, player.id)
                                  .value();
        // With 4 players ahead and 3 wanted, entries(1, 3) gives ranks 2 to 4, the player has rank
        // 5 and the lower list starts at rank 6. The min keeps the offset from going below 0 when
        // more are wanted than exist.
        const int64_t higher = std::min(wanted(Keys::ATTRIBUTE_higher), ahead);
        return Json::object({
            {Keys::ATTRIBUTE_top, entries(0, wanted(Keys::ATTRIBUTE_top))},
            {Keys::ATTRIBUTE_higher, entries(ahead - higher, higher)},
            {Keys::ATTRIBUTE_mine, entry(player, stars, ahead + 1)},
            {Keys::ATTRIBUTE_lower, entries(ahead + 1, wanted(Keys::ATTRIBUTE_lower))},
        });
    }

private:
    int64_t wanted(const char* key) const { return call_.body[key].whole(0, MaxRows); }

    Json entries(int64_t skipped, int64_t count) {
        Rows rows = call_.db().query(
            "SELECT player, stars FROM scores WHERE board = ? AND filter = ? ORDER BY stars DESC, player LIMIT ? "
            "OFFSET ?",
            number_, filter_, count, skipped);
        Json list = Json::array();
        for (int64_t rank = skipped + 1; rows.next(); ++rank) {
            // The first column is read here and the second in the next statement; swapping them
            // would mix up player and stars.
            const Profile player = Profile::load(call_.db(), rows.whole()).value();
            list.push(entry(player, rows.whole(), rank));
        }
        return list;
    }

    Json entry(const Profile& player, int64_t stars, int64_t rank) const {
        Json json = player.json(call_.site);
        // The account's id is left out of what other players get to see.
        json.erase(Keys::ATTRIBUTE_fb_id);
        return json.set(Keys::ATTRIBUTE_XP_LVL, player.level)
            .set(Keys::ATTRIBUTE_value, stars)
            .set(Keys::ATTRIBUTE_rank, rank);
    }

    Call& call_;
    int number_;
    std::string filter_;
};

Json updateAndGet(Call& call, std::string filter) {
    Board board(call, std::move(filter));
    const int64_t claimed = call.body[Keys::ATTRIBUTE_value].whole();
    const Profile player = Session::ofOwner(call).player;
    // The game reports its own stars, so the claim is capped at the buildings that the saved level
    // allows.
    return board.enter(player, std::min<int64_t>(claimed, player.level * BuildingKinds * BuildingsPerKind));
}

}  // namespace

Json globalLeaderboard(Call& call) {
    return updateAndGet(call, "");
}

Json filteredLeaderboard(Call& call) {
    return updateAndGet(call, call.body[Keys::ATTRIBUTE_filter].text());
}

}  // namespace zephrun::server
