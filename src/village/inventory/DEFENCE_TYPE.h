#pragma once

namespace zephrun {

enum class DEFENCE_TYPE {
    NONE = -1,
    IMMIDIET_BOMBING,
    FLYING_CHOPPER,
    CHASING_BALLONS,
    NON_CROSSABBLE_WALLS,
    EMPTY_CHEST,
    TESLA,
};

inline constexpr int DefenceTypeCount = 6;

/// Choppers and teslas last for some hours; the others until they are used.
constexpr bool isTimedDefence(DEFENCE_TYPE type) {
    return type == DEFENCE_TYPE::FLYING_CHOPPER || type == DEFENCE_TYPE::TESLA;
}

}  // namespace zephrun
