#pragma once

namespace zephrun {

/// What a watched video pays.
enum class ADS_REWARD { COINS, Time, Energy, Gift };

}  // namespace zephrun
