#pragma once

namespace zephrun {

enum class SHOP_TAB { TAB_ENERGIES, TAB_COINS };

}  // namespace zephrun
