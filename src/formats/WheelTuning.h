#pragma once

#include <cstdint>
#include <vector>
#include "platform/data/Json.h"

namespace zephrun {

enum class SpinItemType { TYPE_COINS, TYPE_ENERGY, TYPE_DEFENCE };

/// The prizes of the daily wheel, clockwise from the top.
struct WheelTuning {
    /// As many as the wheel's picture has.
    static constexpr size_t Wedges = 8;

    struct Prize {
        SpinItemType type;
        /// 0 for a defence, whose kind and number the wheel draws.
        int64_t reward;
    };
    std::vector<Prize> prizes;

    static WheelTuning read(const platform::Json& json);
};

}  // namespace zephrun
