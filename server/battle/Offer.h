#pragma once

#include <optional>

#include "server/players/Profile.h"

namespace zephrun::server {

/// An opponent as it was shown to a player, who may attack only such. A generated village exists nowhere else.
struct Offer {
    static void make(Database& db, UserId player, const Profile& opponent);
    static std::optional<Offer> find(Database& db, UserId player, UserId opponent);
    /// As `find`, but refuses the request when there is none.
    static Offer require(Database& db, UserId player, UserId opponent);
    static std::optional<Offer> latest(Database& db, UserId player);

    void save(Database& db) const;
    /// The real player, unless they have since left this map or the game, or may no longer be attacked.
    std::optional<Profile> victim(Database& db) const;

    UserId player = NoUser;
    UserId opponent = NoUser;
    int level = 1;
    double coins = 0;
    bool attacked = false;
    bool raided = false;
    Placements placements;
    Defences defences;
};

}  // namespace zephrun::server
