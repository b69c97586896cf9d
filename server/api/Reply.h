#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/api/ApiError.h"

namespace zephrun::server {

struct Reply {
    /// A poll that found nothing: it is worth holding back until the device has mail, or for this long.
    struct Wait {
        int64_t device;
        std::chrono::milliseconds patience;
    };

    std::string body;
    std::string contentType = "application/json";
    Status status = Status::Ok;
    /// The value of "Set-Cookie", if any.
    std::string cookie;
    std::optional<Wait> wait;
    /// The devices for which this request left push messages.
    std::vector<int64_t> mailedDevices;
};

}  // namespace zephrun::server
