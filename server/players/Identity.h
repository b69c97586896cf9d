#pragma once

#include <string>

#include "server/Vocabulary.h"

namespace zephrun::server {

class Rows;
struct Site;

/// How a player appears to the others.
struct Identity {
    static constexpr int NoAvatar = -1;
    static constexpr int BuiltInAvatars = 8;
    /// The choice that stands for the account's picture.
    static constexpr int AccountAvatar = 8;

    /// From the next four columns: id, account, name, avatar.
    static Identity read(Rows& rows);
    /// "userId", "name", "avtar", "fb_id" and "picUrl".
    /// The picture's address is always our own, so that no player can make the others' games fetch what they like.
    Json json(const Site& site) const;

    UserId id = NoUser;
    /// 0 for a guest.
    int64_t account = 0;
    std::string name;
    int avatar = NoAvatar;
};

}  // namespace zephrun::server
