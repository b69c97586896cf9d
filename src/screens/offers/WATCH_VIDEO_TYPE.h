#pragma once

namespace zephrun {

enum class WATCH_VIDEO_TYPE { ENERGY, COIN, TIME };

}  // namespace zephrun
