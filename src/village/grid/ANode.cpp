/*
 * Orders path cells by cost for the heap and keeps a cell's two map flags as JSON.
 */
#include "village/grid/ANode.h"

#include <fmt/core.h>
#include <tuple>

namespace zephrun {

int ANode::CompareTo(const ANode& other) const {
    // The total decides and hCost breaks ties: totals of 10 each with hCost 4 and 6 give 1.
    const std::tuple mine(fCost(), hCost), theirs(other.fCost(), other.hCost);
    return (mine < theirs) - (theirs < mine);
}

std::string ANode::ToString() const {
    return fmt::format("{},{}", gridX, gridY);
}

Json ANode::getJson() const {
    return Json::object({{"U", isUsable ? 1 : 0}, {"CM", CanMoveTornado ? 1 : 0}});
}

void ANode::setJson(const Json& json) {
    isUsable = json["U"].asInt() == 1;
    CanMoveTornado = json["CM"].asInt() == 1;
}

}  // namespace zephrun
