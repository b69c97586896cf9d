#pragma once

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

// The analytics service is one log of bounded length. Its "userId" is an analytics profile, not a player.

Json createAnalyticsProfile(Call& call);
Json openVisit(Call& call);
Json closeVisit(Call& call);
/// The game sends this with an empty body: no key, no sender, and so nothing to store.
Json resumeVisit(Call& call);
Json recordEvent(Call& call);
/// Whether the profile's last visit is open, and how many events it has had.
Json readVisit(Call& call);

}  // namespace zephrun::server
