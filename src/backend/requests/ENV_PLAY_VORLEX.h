#pragma once

namespace zephrun {

/// Which of the two back ends a run talks to.
enum class ENV_PLAY_VORLEX { SANDBOX, PRODUCTION };

}  // namespace zephrun
