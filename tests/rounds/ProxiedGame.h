#pragma once

#include "server/Dice.h"
#include "support/game/Driver.h"
#include "support/game/Routing.h"

namespace rounds {

using namespace support;
using zephrun::server::Dice;

/// A game whose traffic passes through a proxy.
struct ProxiedGame {
    explicit ProxiedGame(const Options& options) : game(options) { routeGameThrough(proxy); }

    Driver game;
    /// The push service, without the proxy.
    const std::string pushUrl = Settings::current().pushUrl;
    FaultProxy proxy{pushUrl};
};

}  // namespace rounds
