/*
 * Turns the settings JSON into a Settings value. A table pairs each text key with its member, then
 * the environment selects which of the two address and key slots has to be filled. The result is
 * handed back and not stored, so current() keeps its values until a caller assigns to it.
 */
#include "sdk/Settings.h"

#include <stdexcept>

namespace zephrun {

Settings& Settings::current() {
    static Settings settings;
    return settings;
}

Settings Settings::read(const platform::Json& json) {
    static constexpr std::pair<const char*, std::string Settings::*> Texts[] = {
        {"analyticsUrl", &Settings::analyticsUrl},
        {"analyticsSecretKey", &Settings::analyticsSecretKey},
        {"analyticsSdkKey", &Settings::analyticsSdkKey},
        {"bundleUrl", &Settings::bundleUrl},
        {"bundleFallbackUrl", &Settings::bundleFallbackUrl},
        {"privacyUrl", &Settings::privacyUrl},
        {"storeUrl", &Settings::storeUrl},
        {"makerUrl", &Settings::makerUrl},
        {"linkHost", &Settings::linkHost},
        {"graphUrl", &Settings::graphUrl},
        {"pushUrl", &Settings::pushUrl},
        {"installReferrer", &Settings::installReferrer},
        {"certificate", &Settings::certificate},
    };
    Settings settings;
    for (const auto& [key, field] : Texts) settings.*field = json[key].asString();
    // Only the exact text SANDBOX selects slot 0; any other text selects 1.
    settings.environment = json["environment"].asString() == "SANDBOX" ? 0 : 1;
    for (size_t i = 0; i < settings.baseUrls.size(); ++i) {
        settings.baseUrls[i] = json["baseUrls"][i].asString();
        settings.secretKeys[i] = json["secretKeys"][i].asString();
    }
    // Only the selected slot is required: with SANDBOX, slot 1 may stay empty.
    if (settings.baseUrls[settings.environment].empty() || settings.secretKeys[settings.environment].empty() ||
        settings.pushUrl.empty()) {
        throw std::runtime_error("the settings lack \"baseUrls\", \"secretKeys\" or \"pushUrl\"");
    }
    return settings;
}

}  // namespace zephrun
