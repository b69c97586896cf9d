#pragma once

namespace zephrun {

/// The kind of a map object. The values are stored in placement records.
enum class BuildingType {
    B_None = -1,
    B_Tressure,
    B1,
    B2,
    B3,
    B4,
    B5,
    // Decorations
    BT1,
    BF1,
    BT2,
    BF2,
    BT3,
    BT4,
    BT5,
    BF3,
    BF4,
    BB,
    BB1,
    BB2,
    BP,
    BFL,
    BFL1,
    BFL2,
    Power,
};

}  // namespace zephrun
