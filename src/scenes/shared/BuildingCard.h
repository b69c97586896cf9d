#pragma once

#include "village/build/BuildingDetailHandler.h"

namespace zephrun {

/// Where a building card stands, which decides its size and its parts.
enum class CardUse {
    /// 196 x 350: stars, a price and a button (without an action).
    BuildMenu,
    /// 175 x 235, in a row: a question mark until it is revealed, a count, a reward line and a chest; it can burst.
    Objective,
    /// 76 x 84: a pulsing icon, a chest and the tornado's tally.
    AttackHud,
    /// 140 x 172: the tornado's tally, a reward line and a chest.
    Result,
};

/// A new child in the middle of `parent`, which is usually a row. Ticks and crosses go on the card's object.
BuildingDetailHandler& buildingCard(Object& parent, CardUse use);

}  // namespace zephrun
