#pragma once

namespace zephrun {

enum class BULID_TAB { TAB_BUILDINGS, TAB_DEFENCE };

}  // namespace zephrun
