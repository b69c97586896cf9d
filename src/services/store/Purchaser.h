#pragma once

#include "core/base/Singleton.h"
#include "sdk/Store.h"
#include "services/store/PRODUCT.h"

namespace zephrun {

/// The shop's products: it starts their purchases and videos, and grants what was bought.
class Purchaser : public Singleton<Purchaser> {
public:
    /// In shop order.
    std::vector<PRODUCT> prodcuts;

    /// Takes the block "ShopConstants".
    void setConfig(const Json& config);
    /// Sizes the coin packs by the sum of the level's building prices.
    void calulateCoinsAsPerValue(double sumOfPrices);
    /// Connects to the store unless it is ready.
    void CustomStart();
    void InitializePurchasing();
    bool IsInitialized() const { return storeReady_; }

    /// An empty product when there is none.
    const PRODUCT& getProdcut(ShopItemType type) const;
    const PRODUCT& getProdcut(const std::string& storeId) const;
    void purchase(ShopItemType type);
    void BuyProductID(const std::string& storeId);
    void acutalConsumePurchase(const std::string& storeId);

private:
    void OnInitialized(const std::vector<sdk::Store::Listing>& listings);
    static void OnInitializeFailed(const std::string& reason);
    static void OnPurchaseFailed(const std::string& storeId, const std::string& reason);

    bool storeReady_ = false;
};

}  // namespace zephrun
