#pragma once

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// Opens or makes the player's profile, and answers with it, the configuration and a first opponent.
Json startGame(Call& call);
Json levelUp(Call& call);
/// A profile that the device holds in full; one of the player's attackers as the next opponent.
Json getProfile(Call& call);
Json deleteProfile(Call& call);
Json getTimeAndCountry(Call& call);

}  // namespace zephrun::server
