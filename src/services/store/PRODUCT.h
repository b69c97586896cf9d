#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class ShopItemType;

/// One offer of the shop.
struct PRODUCT {
    ShopItemType purchaseID{};
    /// The store's id.
    std::string purchaseKey;
    /// As the store writes it.
    std::string price;
    /// The price that analytics are told.
    float debugPrice = 0;
    /// Energies, coins or gift boxes.
    int64_t reward = 0;
    bool isPopuplar = false;
    /// A coin pack's size, as a percentage of all the level's building prices.
    float increasePercenet = 0;

    bool isEnergyPack() const;
    bool isCoinPack() const;
    bool isGiftPack() const;
    bool isPaid() const { return isEnergyPack() || isCoinPack() || isGiftPack(); }
    /// Takes the key, the popular flag and, unless this is a coin pack, the reward.
    void setJson(const Json& json);
};

}  // namespace zephrun
