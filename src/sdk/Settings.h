#pragma once

#include <array>
#include <string>

#include "platform/data/Json.h"

namespace zephrun {

/// Where this game's services are and which keys open them: the settings file that a server writes.
struct Settings {
    /// Those of this run.
    static Settings& current();
    /// Throws with a line for the player when something that the game needs is missing.
    static Settings read(const platform::Json& json);

    /// Indexes the two arrays: 0 for the sandbox, 1 for production.
    int environment = 1;
    std::array<std::string, 2> baseUrls;
    std::array<std::string, 2> secretKeys;
    std::string analyticsUrl;
    std::string analyticsSecretKey;
    std::string analyticsSdkKey;
    std::string bundleUrl;
    std::string bundleFallbackUrl;
    std::string privacyUrl;
    std::string storeUrl;
    std::string makerUrl;
    std::string linkHost;
    std::string graphUrl;
    std::string pushUrl;
    std::string installReferrer;
    /// A private server's certificate, as PEM text.
    std::string certificate;

    /// The invite link that the game was started with, if any.
    std::string launchLink;
};

}  // namespace zephrun
