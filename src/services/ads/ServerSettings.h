#pragma once

namespace zephrun {

/// Switches that the back end does not set so far.
class ServerSettings {
public:
    static ServerSettings& getInstance() {
        static ServerSettings settings;
        return settings;
    }

    bool EnableInterestialAds() const { return enableInterestialAds; }

private:
    bool enableInterestialAds = false;
};

}  // namespace zephrun
