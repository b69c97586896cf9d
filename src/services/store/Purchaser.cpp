/*
 * Runs the shop's purchases from configuration to reward. setConfig and calulateCoinsAsPerValue
 * fill in the products, InitializePurchasing registers the paid ones with the store, and
 * OnInitialized adds the store's prices. purchase either shows a rewarded video or hands a
 * product's key to the store. Nothing is granted at that point: the store calls back with the key,
 * and acutalConsumePurchase finds the product again and credits energies, coins or gifts. The keys
 * must therefore be set before the store is initialised.
 */
#include "services/store/Purchaser.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/base/Debug.h"
#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/dialogs/PopupView.h"
#include "screens/offers/IngameGiftsPopup.h"
#include "screens/shop/ShopItemType.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;

// Both getProdcut overloads return this one object when they find nothing, so a caller can
// recognise a miss by its address.
const PRODUCT NoProduct;
const std::string Source = "Purchased";
/// The purchase time that the back end is told lies this far ahead.
constexpr int64_t PurchaseLeadMillis = 30 * Util::MINUTES_TO_MILLISECEOND;

// These offers are paid for by watching a video, so purchase looks here before it turns to the
// store.
constexpr std::pair<ShopItemType, ADS_REWARD> VideoOffers[] = {{ShopItemType::ENERGY_VIDEO, ADS_REWARD::Energy},
                                                               {ShopItemType::COIN_VIDEO, ADS_REWARD::COINS},
                                                               {ShopItemType::GIFTS_VIDEO, ADS_REWARD::Gift}};

void showVideo(ADS_REWARD kind) {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.isVideoAdLoaded(kind)) return PopupView::OpenAdsNotAailableInfo();
    ads.ShowRewardBasedVideo(kind);
}

// The profile is credited before the request is queued, because the request is given no amount of
// its own. An open page is closed at the end.
void grantEnergies(const PRODUCT& pack) {
    UIHandler& ui = UIHandler::Instance();
    AnalyticsData::addEnergyPurchased(pack.debugPrice);
    CoinAdder::Instance().flyFromCentre(1, EffectType::TYPE_MAINMENU_ENERGIES);
    PlayerProfile::getInstace().addEnergy(pack.reward, Source);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES);
    CustomAnalytics::Instance().EnergyPurchased(pack.debugPrice, pack.reward);
    if (ui.currentPage != PAGE::None) ui.OnBackPressed();
}

void grantCoins(const PRODUCT& pack) {
    AnalyticsData::addCoinsPurchased(pack.debugPrice);
    PlayerProfile::getInstace().addCoins(static_cast<double>(pack.reward), Source);
    // Unlike the energy request, this one carries the amount bought, along with the screen centre
    // as the position and a purchase time 30 minutes ahead of the server's.
    HttpRequestHandler::Instance().addHttpRequest(
        HTTP_STATE::UPDATE_COINS, {}, {},
        {{Keys::Coins_Atrribute, pack.reward},
         {Keys::positions_Atrribute, UIHandler::Instance().screenCenter->position()},
         {Keys::purchaseTime_Atrribute, Util::getActualServerTime() + PurchaseLeadMillis}});
    CustomAnalytics::Instance().CoinsPurchased(pack.debugPrice, pack.reward);
}

void grantGifts(const PRODUCT& pack) {
    PlayerProfile& player = PlayerProfile::getInstace();
    AnalyticsData::addGiftsPurchased(pack.debugPrice);
    // The pack adds to the boxes already held: 3 boxes and a pack of 10 make 13.
    player.setIngameGiftsCount(player.IngameGiftsCount() + pack.reward);
    // Paid boxes must not wait for the attack's report: a quit before it would lose them.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES_COINS);
    IngameGiftsPopup::ingameGiftspopupCloseStatic();
    CustomAnalytics::Instance().ExtraGifxBoxPurchased(pack.debugPrice, pack.reward);
}

}  // namespace

void Purchaser::setConfig(const Json& config) {
    const auto items = config[Keys::ATTRIBUTE_Items].items();
    // Items are matched by position and then by id, so an item that stands in another place than
    // its product is skipped and that product keeps its values. Surplus items or products are left
    // alone.
    for (size_t i = 0; i < std::min(items.size(), prodcuts.size()); ++i) {
        const int id = items[i][Keys::ATTRIBUTE_PurchaseId].asInt();
        if (id == static_cast<int>(prodcuts[i].purchaseID)) prodcuts[i].setJson(items[i]);
    }
}

// Coin packs grow with the level: a pack of 20 percent with prices that sum to 42,000 gives 8,400
// coins before rounding. It has to be called again when the sum changes, as the result is stored
// in reward.
void Purchaser::calulateCoinsAsPerValue(double sumOfPrices) {
    for (PRODUCT& product : prodcuts) {
        if (!product.isCoinPack()) continue;
        product.reward = Util::RoundToNearestFiveHundred(product.increasePercenet * sumOfPrices / 100);
    }
}

void Purchaser::CustomStart() {
    if (!IsInitialized()) InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    std::vector<std::string> ids;
    for (const PRODUCT& product : prodcuts) {
        // Video offers have no place in the store, so only paid products are registered. The keys
        // are copied here, and a later setConfig does not reach the store.
        if (product.isPaid()) ids.push_back(product.purchaseKey);
    }
    const Ref self(this);
    sdk::Store::get().initialise(ids, {.ready = [self](const auto& listings) { self->OnInitialized(listings); },
                                       .unavailable = OnInitializeFailed,
                                       .purchased = [self](const std::string& id) { self->acutalConsumePurchase(id); },
                                       .purchaseFailed = OnPurchaseFailed});
}

// Until this runs IsInitialized is false, so BuyProductID turns purchases down. Listings whose id
// matches no product are ignored.
void Purchaser::OnInitialized(const std::vector<sdk::Store::Listing>& listings) {
    storeReady_ = true;
    for (const auto& listing : listings) {
        const auto product = std::ranges::find(prodcuts, listing.id, &PRODUCT::purchaseKey);
        if (product != prodcuts.end()) product->price = listing.price;
    }
}

void Purchaser::OnInitializeFailed(const std::string& reason) {
    Debug::Log(reason);
}

void Purchaser::OnPurchaseFailed(const std::string& storeId, const std::string& reason) {
    Debug::Log(storeId + ": " + reason);
}

// The reference points into prodcuts, so it must not be kept across a change to that vector.
const PRODUCT& Purchaser::getProdcut(ShopItemType type) const {
    const auto product = std::ranges::find(prodcuts, type, &PRODUCT::purchaseID);
    return product == prodcuts.end() ? NoProduct : *product;
}

const PRODUCT& Purchaser::getProdcut(const std::string& storeId) const {
    const auto product = std::ranges::find(prodcuts, storeId, &PRODUCT::purchaseKey);
    return product == prodcuts.end() ? NoProduct : *product;
}

void Purchaser::purchase(ShopItemType type) {
    for (const auto& [offer, kind] : VideoOffers) {
        if (offer == type) return showVideo(kind);
    }
    if (const PRODUCT& product = getProdcut(type); product.isPaid()) BuyProductID(product.purchaseKey);
}

// Returning from here means at most that the purchase has been started; its outcome arrives
// through the callbacks given in InitializePurchasing.
void Purchaser::BuyProductID(const std::string& storeId) {
    if (!IsInitialized()) return Debug::Log("BuyProductID FAIL. Not initialized.");
    if (!sdk::Store::get().isAvailable(storeId)) return Debug::Log("BuyProductID FAIL. Not available.");
    sdk::Store::get().buy(storeId);
}

void Purchaser::acutalConsumePurchase(const std::string& storeId) {
    const PRODUCT& product = getProdcut(storeId);
    // Comparing addresses tells a miss from a real product whatever its fields hold. Only the key
    // is logged and nothing is granted.
    if (&product == &NoProduct) return Log::warning("The store completed the unknown product \"{}\"", storeId);
    if (product.isEnergyPack()) grantEnergies(product);
    if (product.isCoinPack()) grantCoins(product);
    if (product.isGiftPack()) grantGifts(product);
}

}  // namespace zephrun
