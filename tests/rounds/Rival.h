#pragma once

#include "support/game/Village.h"

namespace rounds {

using namespace support;

/// Another player with an account, who attacks and sends gifts through the server's requests.
class Rival : public ApiPlayer {
public:
    Rival(const std::string& name, const Fixture& village) : ApiPlayer(name) { settle(*this, village); }

    /// Ruins the first building of the opponent whom the server offers, and robs them if it is a raid.
    void attack();
    /// A gift of each kind.
    void sendGifts(const std::string& toSocialId, int64_t toUserId);
};

}  // namespace rounds
