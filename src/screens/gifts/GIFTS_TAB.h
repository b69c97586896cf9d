#pragma once

namespace zephrun {

enum class GIFTS_TAB { TAB_ENERGIES, TAB_COINS };

}  // namespace zephrun
