#pragma once

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// The other players with an account; none for a guest.
Json listFriends(Call& call);

}  // namespace zephrun::server
