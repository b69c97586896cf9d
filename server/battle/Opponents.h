#pragma once

#include "server/players/Profile.h"

namespace zephrun::server {

/// The share of an opponent's coins that the game puts into the chests, rounded as the game rounds it.
inline constexpr double RaidShare = 0.8f;

/// Finds a player near the attacker's level, or makes a village up. Notes the offer and gives its view.
Json offerOpponent(Call& call, const Profile& attacker, UserId unwanted);

Json getNewOpponent(Call& call);
/// The paid refresh.
Json buyNewOpponent(Call& call);
/// Registers the player for reports of attacks on these opponents, in place of the earlier ones.
Json watchOpponents(Call& call);
std::vector<UserId> watchersOf(Call& call, UserId watched);

}  // namespace zephrun::server
