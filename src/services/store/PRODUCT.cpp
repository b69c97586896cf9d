/*
 * Sorts a shop product into energy, coin or gift packs by its id, and reads its configured values
 * from JSON.
 */
#include "services/store/PRODUCT.h"

#include "protocol/KelpoApiConstants.h"
#include "screens/shop/ShopItemType.h"

namespace zephrun {

// The range check relies on ENERGY_1 to ENERGY_6 standing together in the enum; isCoinPack needs
// the same of its six.
bool PRODUCT::isEnergyPack() const {
    return purchaseID >= ShopItemType::ENERGY_1 && purchaseID <= ShopItemType::ENERGY_6;
}

bool PRODUCT::isCoinPack() const {
    return purchaseID >= ShopItemType::COIN_1 && purchaseID <= ShopItemType::COIN_6;
}

bool PRODUCT::isGiftPack() const {
    return purchaseID == ShopItemType::GIFTS_1 || purchaseID == ShopItemType::GIFTS_2;
}

void PRODUCT::setJson(const Json& json) {
    purchaseKey = json[KelpoApiConstants::ATTRIBUTE_PurchaseKey].asString();
    // purchaseID must be set before this, since it decides whether the reward is read.
    if (!isCoinPack()) reward = json[KelpoApiConstants::ATTRIBUTE_Reward].asInt64();
    isPopuplar = json[KelpoApiConstants::ATTRIBUTE_IsPopular].asBool();
}

}  // namespace zephrun
