#pragma once

namespace zephrun {

/// What can come out of a power box. The stored bag holds these numbers.
enum class INGAME_GIFT {
    IN_GAME_GIFT_ENERGY,
    IN_GAME_GIFT_COIN_1,
    IN_GAME_GIFT_COIN_2,
    IN_GAME_GIFT_COIN_3,
    IN_GAME_GIFT_POWER_UP,
    IN_GAME_GIFT_DEFENCE_ELEMENT,
};

}  // namespace zephrun
