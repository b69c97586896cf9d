#pragma once

namespace zephrun {

enum class LEADERBOARD_ID { GLOBAL, COUNTRY };

}  // namespace zephrun
