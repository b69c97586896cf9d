/*
 * Keeps a snapshot of each village offered to a player, with flags for what the player has done
 * there. make creates the row and prunes old ones, find and latest read it back, and save
 * overwrites it after a change. victim leads from the snapshot to the live profile, if the two
 * still belong together.
 */
#include "server/battle/Offer.h"

#include "server/api/ApiError.h"
#include "server/storage/Database.h"

namespace zephrun::server {

namespace {

/// Replies can overtake each other, so the game's opponent need not be the very last one offered.
constexpr int OffersKept = 4;

}  // namespace

void Offer::make(Database& db, UserId player, const Profile& opponent) {
    // save only updates, so the row must exist first. REPLACE also gives it a new id, which makes
    // an opponent offered again the newest, with both flags cleared.
    db.run("REPLACE INTO offers (player, opponent) VALUES (?, ?)", player, opponent.id);
    Offer{player, opponent.id, opponent.level, opponent.coins, false, false, opponent.placements, opponent.defences}
        .save(db);
    db.run("DELETE FROM offers WHERE id IN (SELECT id FROM offers WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
           player, OffersKept);
}

std::optional<Offer> Offer::find(Database& db, UserId player, UserId opponent) {
    Rows row = db.query(
        "SELECT level, coins, attacked, raided, standing, positions, defences FROM offers WHERE player = ? AND "
        "opponent = ?",
        player, opponent);
    if (!row.next()) return std::nullopt;
    // Braces evaluate their items from left to right, so the reads follow the columns of the
    // SELECT. Parentheses would not guarantee that order.
    return Offer{
        player,      opponent, row.integer(), row.number(), row.flag(), row.flag(), {row.integer(), row.text()},
        {row.text()}};
}

Offer Offer::require(Database& db, UserId player, UserId opponent) {
    const auto offer = find(db, player, opponent);
    if (!offer) throw ApiError(Status::Forbidden, "not your opponent");
    return *offer;
}

std::optional<Offer> Offer::latest(Database& db, UserId player) {
    const auto opponent = db.find("SELECT opponent FROM offers WHERE player = ? ORDER BY id DESC LIMIT 1", player);
    return opponent ? find(db, player, *opponent) : std::nullopt;
}

void Offer::save(Database& db) const {
    db.run(
        "UPDATE offers SET level = ?, coins = ?, attacked = ?, raided = ?, standing = ?, positions = ?, defences = ? "
        "WHERE player = ? AND opponent = ?",
        level, coins, attacked, raided, placements.standing, placements.text, defences.text, player, opponent);
}

std::optional<Profile> Offer::victim(Database& db) const {
    auto profile = Profile::load(db, opponent);
    // Damage to a level 5 village must not land on the one its owner has at level 6.
    if (profile && (profile->level != level || profile->doNotAttack)) return std::nullopt;
    return profile;
}

}  // namespace zephrun::server
