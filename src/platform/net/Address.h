#pragma once

#include <optional>
#include <string>

namespace platform {

/// What decides whether a web address may be used.
struct Address {
    /// None for anything but a well-formed http or https address.
    static std::optional<Address> parse(const std::string& url);

    bool secure = false;
    /// Its host is this machine.
    bool loopback = false;
};

}  // namespace platform
