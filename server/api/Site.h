#pragma once

#include <string>

#include "server/content/LevelMaps.h"
#include "server/content/Tuning.h"
#include "server/storage/SecretKeys.h"

namespace zephrun::server {

/// What stays the same while the server runs.
struct Site {
    // The services that do not sit directly below the base address.
    static constexpr const char* PushFolder = "push/";
    static constexpr const char* AccountsFolder = "accounts/";
    static constexpr const char* BundleFolder = "AssetBundles/Zephrun/";
    static constexpr const char* BundleFallbackFolder = "Zephrun/";
    static constexpr const char* PrivacyPage = "KelpoPrivacy/privacy_policy.html";
    static constexpr const char* StorePage = "store.html";
    static constexpr const char* MakerPage = "maker.html";

    /// Ends in "/".
    std::string baseUrl;
    Tuning tuning;
    LevelMaps maps;
    SecretKeys keys;
};

}  // namespace zephrun::server
