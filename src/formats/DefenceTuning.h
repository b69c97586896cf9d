#pragma once

#include "platform/data/Json.h"

namespace zephrun {

/// content/tuning/defences.json. Ranges are half widths on the ground, and speeds are world units a second.
struct DefenceTuning {
    /// Throws at the first unsound value.
    static DefenceTuning read(const platform::Json& json);

    float wallHealth = 0;
    float chestHealth = 0;
    /// Between two attacks of a chopper or a tesla.
    int reAttackSeconds = 0;
    float chopperRange = 0;
    float chopperSpeedInRange = 0;
    float chopperSpeed = 0;
    float teslaRange = 0;
    float balloonSpeed = 0;
    /// How long the balloons chase before they drop their bomb.
    float balloonFuseSeconds = 0;
};

}  // namespace zephrun
