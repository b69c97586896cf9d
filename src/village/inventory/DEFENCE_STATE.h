#pragma once

namespace zephrun {

/// In stock, spent, placed and active, or lost.
enum class DEFENCE_STATE { DEFENCE_AVAILABLE, DEFENCE_USED, DEFENCE_IN_ACTION, DEFENCE_DESTROYED };

}  // namespace zephrun
