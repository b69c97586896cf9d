/*
 * Moves a player's game between its row in the profiles table and a Profile, and builds the two
 * JSON views of it. Both views start from the identity and the village; the player's own adds
 * energies, settings, kept members and the attack log, while an opponent's shows less. Changes to
 * a Profile stay in memory until save, except for the account, which linkAccount writes at once.
 */
#include "server/players/Profile.h"

#include "server/api/Call.h"
#include "server/battle/AttackLog.h"

namespace zephrun::server {

namespace {

// Each server counts from a place of its own, so that an id from another server is unknown here, not a stranger's.
constexpr UserId LowestFirstId = 100'000;
constexpr UserId HighestFirstId = 899'999;

Json withVillage(Json view, const Profile& profile, const Defences& defences) {
    return view.set(Keys::ATTRIBUTE_XP_LVL, profile.level)
        .set(Keys::Coins_Atrribute, profile.coins)
        .set(Keys::positions_Atrribute, profile.placements.json())
        .set(Keys::BuildingsAvailableToDestory_Atrribute, profile.placements.standing)
        .set(Keys::ATTRIBUTE_defenceData, defences.json());
}

}  // namespace

Profile Profile::create(Call& call) {
    const Tuning& tuning = call.site.tuning;
    // SQLite remembers the highest id here even after its row is deleted, so a deleted player's id
    // is not handed out again. With 345678 as the last id the next is 345679; before the first
    // insert there is no row, and the dice choose.
    const auto lastId = call.db().find("SELECT seq FROM sqlite_sequence WHERE name = 'profiles'");
    Profile profile;
    profile.id = lastId ? *lastId + 1 : call.dice().between(LowestFirstId, HighestFirstId);
    profile.coins = tuning.startCoins;
    profile.energies = tuning.startEnergies;
    profile.kept = Json::object({{Keys::ATTRIBUTE_INGAME_GIFTS_COUNT, tuning.startGiftBoxes},
                                 {Keys::ATTRIBUTE_FtueComplete, false},
                                 {Keys::ATTRIBUTE_FtueIndex, 0}});
    // The row has to exist first, since save consists of updates alone.
    call.db().run("INSERT INTO profiles (id) VALUES (?)", profile.id);
    profile.save(call.db());
    return profile;
}

std::optional<Profile> Profile::load(Database& db, UserId id) {
    Rows row = db.query(
        "SELECT id, account, name, avatar, level, coins, energies, do_not_attack, shielded_until, kept, standing, "
        "positions, defences FROM profiles WHERE id = ?",
        id);
    if (!row.next()) return std::nullopt;
    // The values are read in the order of the SELECT, which must therefore match the fields:
    // identity first, and standing before positions, as in Placements. A new column needs its
    // place in both lists.
    return Profile{Identity::read(row),
                   row.integer(),
                   row.number(),
                   row.number(),
                   row.flag(),
                   row.whole(),
                   Json::parse(row.text()).value(),
                   {row.integer(), row.text()},
                   {row.text()}};
}

std::optional<UserId> Profile::ofAccount(Database& db, int64_t account) {
    return db.find("SELECT id FROM profiles WHERE account = ?", account);
}

// The second statement compares the stored values with the new ones and touches no row if level,
// flag and count are unchanged. IS NOT also treats a NULL as different from a value, where <>
// would yield NULL and skip the row.
void Profile::save(Database& db) const {
    db.run(
        "UPDATE profiles SET name = ?, avatar = ?, coins = ?, energies = ?, shielded_until = ?, kept = ?, "
        "positions = ?, defences = ? WHERE id = ?",
        name, avatar, coins, energies, shieldedUntil, kept.dump(), placements.text, defences.text, id);
    // Apart, since merely naming an indexed column makes SQLite write the index's page again.
    db.run(
        "UPDATE profiles SET level = ?1, do_not_attack = ?2, standing = ?3 "
        "WHERE id = ?4 AND (level, do_not_attack, standing) IS NOT (?1, ?2, ?3)",
        level, doNotAttack, placements.standing, id);
}

void Profile::linkAccount(Database& db, int64_t newAccount) {
    account = newAccount;
    db.run("UPDATE profiles SET account = ? WHERE id = ?", account, id);
}

Json Profile::ownView(Call& call) const {
    Json view = withVillage(json(call.site), *this, defences);
    // These lie beside the other members, under the keys by which ProfileUpdate takes them, so the
    // game finds them where it saved them.
    for (const auto& [key, value] : kept.members()) view.set(key, value);
    return view.set(Keys::Energies_Atrribute, energies)
        .set(Keys::ATTRIBUTE_doNotAttack, doNotAttack)
        .set(Keys::isBlockedAtrribute, call.site.tuning.blockedUserIds.contains(id))
        .set(Keys::ATTRIBUTE_RevengeLogs, attackLogOf(call, id));
}

// An attacker's game gets the defences in action, but not those in stock, used or destroyed.
Json Profile::opponentView(const Site& site) const {
    return withVillage(json(site), *this, defences.only(Defence::InAction));
}

}  // namespace zephrun::server
