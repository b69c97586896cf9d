#pragma once

#include "sdk/Settings.h"
#include "support/FaultProxy.h"
#include "support/game/GameTest.h"
#include "village/levels/LoadAssetBundle.h"

namespace support {

/// A GameTest whose traffic passes through `proxy`.
class ProxiedGameTest : public GameTest {
protected:
    using Fault = FaultProxy::Fault;

    ProxiedGameTest() {
        Settings& settings = Settings::current();
        for (std::string* address :
             {&settings.baseUrls[settings.environment], &settings.pushUrl, &settings.graphUrl, &settings.analyticsUrl,
              &LoadAssetBundle::SERVER_PATH_1, &LoadAssetBundle::SERVER_PATH_2}) {
            *address = proxy.reroute(*address);
        }
    }

    FaultProxy proxy{Settings::current().pushUrl};
};

}  // namespace support
