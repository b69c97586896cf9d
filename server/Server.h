#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace zephrun::server {

/// The back end, analytics service, bundle host, push service and accounts, listening on threads of their own.
class Server {
public:
    struct Options {
        /// Holds the database and the keys; made when missing.
        std::string dataFolder;
        /// The baked assets: data/server.json and bundles/.
        std::string assetFolder;
        /// The name or address that players reach. Anything but loopback needs a certificate.
        std::string host = "127.0.0.1";
        /// 0 takes the port of the last run when it is free, else any.
        uint16_t port = 0;
        /// PEM files; with them the server speaks HTTPS.
        std::string certificate;
        std::string key;
        /// Makes opponents and objectives repeatable. Keys and tokens stay random.
        std::optional<uint64_t> seed;
    };

    /// Listens once it returns. Throws std::runtime_error, saying why, when it cannot.
    explicit Server(const Options& options);
    ~Server();

    /// The settings that a game needs to play on this server.
    const platform::Json& clientSettings() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zephrun::server
