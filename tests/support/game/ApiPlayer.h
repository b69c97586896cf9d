#pragma once

#include "core/base/Runtime.h"

namespace support {

using namespace zephrun;

/// A player without a game, who talks to this run's server directly. Every call waits for its reply, and throws
/// when that is no success.
class ApiPlayer {
public:
    static constexpr const char* Passphrase = "open sesame";

    /// Signs up a new device and its profile; with a name, also an account of that name.
    explicit ApiPlayer(const std::string& accountName = {});

    /// Adds the keys and the player's id to the body.
    Json call(const std::string& path, Json body = {});
    /// The start-up request: the profile as the server holds it now.
    Json start();
    /// To any of the server's services; adds only the keys.
    Json post(const std::string& url, Json body);

    int64_t userId = -1;
    std::string pushToken;
    std::string socialId;

private:
    std::string accessToken_;
    std::string cookie_;
};

}  // namespace support
