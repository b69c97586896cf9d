#pragma once

#include <optional>

#include "server/players/Defences.h"
#include "server/players/Identity.h"
#include "server/players/Placements.h"

namespace zephrun::server {

class Call;
class Database;

/// One player's game.
struct Profile : Identity {
    /// Stores a beginner's profile.
    static Profile create(Call& call);
    static std::optional<Profile> load(Database& db, UserId id);
    static std::optional<UserId> ofAccount(Database& db, int64_t account);

    /// Stores all but the account.
    void save(Database& db) const;
    void linkAccount(Database& db, int64_t newAccount);

    /// What the player's own game reads.
    Json ownView(Call& call) const;
    /// What an attacker's game reads.
    Json opponentView(const Site& site) const;

    int level = 1;
    double coins = 0;
    double energies = 0;
    bool doNotAttack = true;
    /// Freshly bought coins are safe until then.
    int64_t shieldedUntil = 0;
    /// The members that the server only keeps for the game, by their keys.
    Json kept;
    Placements placements;
    Defences defences;
};

}  // namespace zephrun::server
