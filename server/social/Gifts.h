#pragma once

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// Coins or energies for friends, or the thanks for an invitation. A gift that is not due is passed over.
Json sendGift(Call& call);
/// Pushes a notice to the receiver, once for each gift that the player really sent.
Json announceGift(Call& call);
/// By "idType": the friends' gifts, or the thanks for invitations.
Json listGifts(Call& call);
/// Only removes them; the game credits them and saves its balance.
Json collectGifts(Call& call);

}  // namespace zephrun::server
