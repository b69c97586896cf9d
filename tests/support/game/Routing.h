#pragma once

#include "sdk/Settings.h"
#include "support/FaultProxy.h"
#include "village/levels/LoadAssetBundle.h"

namespace support {

/// From now on all traffic of this process's game passes through the proxy.
inline void routeGameThrough(const FaultProxy& proxy) {
    using zephrun::LoadAssetBundle;
    zephrun::Settings& settings = zephrun::Settings::current();
    for (std::string* address :
         {&settings.baseUrls[settings.environment], &settings.pushUrl, &settings.graphUrl, &settings.analyticsUrl,
          &LoadAssetBundle::SERVER_PATH_1, &LoadAssetBundle::SERVER_PATH_2}) {
        *address = proxy.reroute(*address);
    }
}

}  // namespace support
