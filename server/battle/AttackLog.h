#pragma once

#include "server/players/Identity.h"

namespace zephrun::server {

class Call;
class Database;

/// Keeps one entry for each attacker; as in the game, a plain attack does not replace a raid.
void logAttack(Call& call, UserId victim, const Identity& attacker, bool isRaid, int64_t coinsLost);
/// The "RevengeLogs" of a profile, oldest first.
Json attackLogOf(Call& call, UserId victim);
bool hasAttacked(Database& db, UserId attacker, UserId victim);

}  // namespace zephrun::server
