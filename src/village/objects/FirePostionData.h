#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The local places of a building's three fires and three plumes of smoke.
struct FirePostionData {
    std::vector<Vec2> postions;
};

}  // namespace zephrun
