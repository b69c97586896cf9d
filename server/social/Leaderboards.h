#pragma once

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// Both store the player's stars, and answer with the board's top and the player's neighbours on it.
Json globalLeaderboard(Call& call);
Json filteredLeaderboard(Call& call);

}  // namespace zephrun::server
