#pragma once

#include <vector>

namespace zephrun {

/// What the first to the fifth building of one kind cost.
struct FactoryPrizes {
    std::vector<double> factoryprizes;
};

}  // namespace zephrun
