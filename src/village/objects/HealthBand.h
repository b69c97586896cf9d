#pragma once

#include <optional>

namespace zephrun {

/// How battered an object looks: 0 above 70 % of its health, 1 down to 50 %, 2 down to 30 %, and 3 below 10 %.
/// None between and on the edges, where it keeps the look that it has.
inline std::optional<int> healthBand(float health, float maxHealth) {
    const auto between = [=](float low, float high) { return health > low * maxHealth && health < high * maxHealth; };
    if (health > 0.7f * maxHealth) return 0;
    if (between(0.5f, 0.7f)) return 1;
    if (between(0.3f, 0.5f)) return 2;
    if (health < 0.1f * maxHealth) return 3;
    return std::nullopt;
}

}  // namespace zephrun
