#pragma once

#include <optional>
#include <string>

#include "server/Dice.h"
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/api/Site.h"
#include "server/storage/Database.h"

namespace zephrun::server {

/// All that the server does, without a socket. Safe on any thread.
class Service {
public:
    /// Throws std::runtime_error when the assets or the data cannot be read.
    Service(const std::string& dataFolder, const std::string& assetFolder, std::string baseUrl,
            std::optional<uint64_t> seed);

    /// Never throws and never waits: what goes wrong becomes an error reply.
    Reply handle(const Request& request);
    /// Whether a push message waits for the device.
    bool hasMail(int64_t device);
    const Site& site() const { return site_; }

private:
    Reply dispatch(const Request& request);

    const Site site_;
    Database database_;
    Dice dice_;
};

}  // namespace zephrun::server
