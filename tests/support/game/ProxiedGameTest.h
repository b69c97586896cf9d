#pragma once

#include "sdk/Settings.h"
#include "support/game/GameTest.h"
#include "support/game/Routing.h"

namespace support {

/// A GameTest whose traffic passes through `proxy`.
class ProxiedGameTest : public GameTest {
protected:
    using Fault = FaultProxy::Fault;

    ProxiedGameTest() { routeGameThrough(proxy); }

    FaultProxy proxy{Settings::current().pushUrl};
};

}  // namespace support
