#pragma once

#include <optional>

#include "server/players/Profile.h"

namespace zephrun::server {

/// One run of a game on one device, named by its cookie.
struct Session {
    /// The requests that must not count twice. The session remembers the last of each, with its reply.
    enum class Receipt { Objective, Report, Refresh, LevelUp };

    /// Binds the request's session, or a new one, to the profile, which the device holds from now on.
    static void open(Call& call, int64_t device, UserId player);
    /// The session of the request's cookie. Refuses a request without one, and a blocked player's.
    static Session of(Call& call);
    /// As `of`, for a body whose "userId" must be the session's own.
    static Session ofOwner(Call& call);

    /// The earlier reply, when this request repeats the last of its kind.
    std::optional<Json> repeatOf(Call& call, Receipt kind) const;
    void remember(Call& call, Receipt kind, const Json& reply) const;
    /// From now on the same body is a new request.
    void forget(Call& call, Receipt kind) const;

    int64_t id = 0;
    int64_t device = 0;
    Profile player;
};

bool deviceHolds(Database& db, int64_t device, UserId player);
void letDeviceHold(Database& db, int64_t device, UserId player);

}  // namespace zephrun::server
