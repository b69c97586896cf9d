#pragma once

namespace zephrun {

enum class KeepPlayingType { ENERGY, COINS };

}  // namespace zephrun
