#pragma once

namespace zephrun {

/// The key of a shop row and of a store product.
enum class ShopItemType {
    ENERGY_1,
    ENERGY_2,
    ENERGY_3,
    ENERGY_4,
    ENERGY_5,
    ENERGY_6,
    ENERGY_VIDEO,
    ENERGY_TAPJOY,
    COIN_1,
    COIN_2,
    COIN_3,
    COIN_4,
    COIN_5,
    COIN_6,
    COIN_VIDEO,
    COIN_TAPJOY,
    GIFTS_VIDEO,
    GIFTS_1,
    GIFTS_2,
};

}  // namespace zephrun
