#pragma once

namespace zephrun {

/// The power-ups. The stored use counts are in this order.
enum class POWER {
    POWER_NONE = -1,
    POWER_LIGHTNING_STRIKE,
    POWER_TORNADO_RUSH,
    POWER_ADD_EXTRA_TIME,
    POWER_GOBLIN,
    POWER_REVEAL_CHESTS,
};

}  // namespace zephrun
