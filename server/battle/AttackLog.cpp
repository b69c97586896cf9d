/*
 * Keeps the history of attacks on each victim in attack_log, with the attacker's name and avatar
 * as they were at the time. logAttack writes and prunes the rows that attackLogOf and hasAttacked
 * read. The row id stands for the order of time, both in pruning and in display.
 */
#include "server/battle/AttackLog.h"

#include "server/api/Call.h"

namespace zephrun::server {

namespace {

constexpr int EntriesShown = 10;
/// A running game may still list attackers who have left the newest ten, and take revenge on them.
constexpr int EntriesKept = 30;

}  // namespace

void logAttack(Call& call, UserId victim, const Identity& attacker, bool isRaid, int64_t coinsLost) {
    Database& db = call.db();
    if (!isRaid &&
        db.find("SELECT 1 FROM attack_log WHERE victim = ? AND attacker = ? AND is_raid", victim, attacker.id))
        return;
    // The NULL id makes SQLite assign a new one, so an attacker who strikes again moves up to the
    // newest place.
    db.run("REPLACE INTO attack_log VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", victim, attacker.id, attacker.account,
           attacker.name, attacker.avatar, isRaid, coinsLost, call.now);
    // OFFSET needs a LIMIT, and -1 means no limit. With 31 entries the newest 30 are skipped and
    // the oldest one goes.
    db.run(
        "DELETE FROM attack_log WHERE id IN (SELECT id FROM attack_log WHERE victim = ? ORDER BY id DESC LIMIT -1 "
        "OFFSET ?)",
        victim, EntriesKept);
}

Json attackLogOf(Call& call, UserId victim) {
    Rows rows = call.db().query(
        "SELECT attacker, account, name, avatar, is_raid, coins, time FROM "
        "(SELECT * FROM attack_log WHERE victim = ? ORDER BY id DESC LIMIT ?) ORDER BY id",
        victim, EntriesShown);
    Json log = Json::array();
    while (rows.next()) {
        // Columns are read in the order of the SELECT: the identity first, then raid flag, coins
        // and time.
        Json entry = Identity::read(rows).json(call.site);
        entry.set(Keys::isRaid_Atrribute, rows.flag());
        entry.set(Keys::CoinsLost_Atrribute, rows.whole());
        entry.set(Keys::ATTRIBUTE_time, rows.whole());
        log.push(entry);
    }
    return log;
}

bool hasAttacked(Database& db, UserId attacker, UserId victim) {
    return db.find("SELECT 1 FROM attack_log WHERE victim = ? AND attacker = ?", victim, attacker).has_value();
}

}  // namespace zephrun::server
