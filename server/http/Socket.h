#pragma once

#include <cstdint>
#include <string>

#include "server/storage/Descriptor.h"

namespace zephrun::server {

/// A listening TCP socket.
struct Socket {
    /// Port 0 takes any. Throws std::runtime_error, also for a host beyond loopback unless `encrypted`.
    static Socket listenOn(const std::string& host, uint16_t port, bool encrypted);

    Descriptor descriptor;
    uint16_t port;
    /// Host and port as they stand in an address.
    std::string authority;
};

}  // namespace zephrun::server
