#pragma once

#include "village/inventory/PlacedDefenceElement.h"

namespace zephrun {

/// The record of a mine, balloons, a wall or an empty chest.
class SINGLE_USE_DEFENCE_ELEMENT : public PlacedDefenceElement {
public:
    using PlacedDefenceElement::PlacedDefenceElement;
};

}  // namespace zephrun
