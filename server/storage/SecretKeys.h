#pragma once

#include <array>
#include <string>

namespace zephrun::server {

/// The keys that requests must carry.
struct SecretKeys {
    /// Reads them from the file, which is made with new ones at the first start.
    static SecretKeys loadOrMake(const std::string& path);

    /// By environment: sandbox, production.
    std::array<std::string, 2> backEnd;
    std::string analytics;
    std::string analyticsSdk;
};

}  // namespace zephrun::server
