/*
 * Turns a store product into a shop row and passes taps on to the store. reveal() walks the rows
 * and calls setData(), which takes the product for the row's type and fills the texts according to
 * whether it is a video, an offer wall or a paid pack. Video rows also depend on whether an ad can
 * be played now, which is asked when drawing and again on a tap.
 */
#include "screens/shop/ShopItemUI.h"

#include <fmt/core.h>
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/effects/ShineController.h"
#include "services/ads/AdsManager.h"
#include "services/store/Purchaser.h"

namespace zephrun {

using enum ShopItemType;
using Texts = StringConstants;

// Both lists are taken by value because the routine outlives the call that starts it, and
// references could dangle after the first wait. Offer-wall rows are neither filled nor activated
// here, but still take their 0.1 s, so the sixth row comes 0.5 s after the first.
Routine ShopItemUI::reveal(std::vector<Ref<ShopItemUI>> rows, std::vector<Ref<ShineController>> shines) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->isOfferWall()) rows[i]->setData();
        if (i < shines.size()) shines[i]->enableShineEffect(true);
        co_await 0.1s;
    }
}

bool ShopItemUI::isOfferWall() const {
    return type == ENERGY_TAPJOY || type == COIN_TAPJOY;
}

std::optional<ADS_REWARD> ShopItemUI::videoKind() const {
    switch (type) {
        case ENERGY_VIDEO: return ADS_REWARD::Energy;
        case COIN_VIDEO: return ADS_REWARD::COINS;
        case GIFTS_VIDEO: return ADS_REWARD::Gift;
        default: return std::nullopt;
    }
}

std::string ShopItemUI::rewardLine(const PRODUCT& product) const {
    const std::string amount =
        Util::getCurrencyString(type == COIN_VIDEO ? PlayerProfile::CoinsForVideo : product.reward);
    const auto getFree = [&amount](const std::string& unit) {
        return fmt::format("{} {} {} {}", Texts::Get, amount, Texts::free, unit);
    };
    switch (type) {
        case ENERGY_VIDEO: return getFree(Texts::Energy_Localised);
        case COIN_VIDEO: return getFree(Texts::Coins_Localised);
        case GIFTS_VIDEO: return getFree(Texts::Gift);
        case ENERGY_TAPJOY: return fmt::format("{} {} {}", Texts::Get, Texts::free, Texts::Energies_Localised);
        case COIN_TAPJOY: return fmt::format("{} {} {}", Texts::Get, Texts::free, Texts::Coins_Localised);
        case GIFTS_1:
        case GIFTS_2: return amount + " " + Texts::Gift;
        // Just the numbered energy and coin packs get here. The comparison relies on ShopItemType
        // listing the energy packs before COIN_1.
        default: return "+" + (type >= COIN_1 ? Util::getShortCurrencyString(product.reward) : amount);
    }
}

void ShopItemUI::setData() {
    const PRODUCT& product = Purchaser::Instance().getProdcut(type);
    rewardText->setText(rewardLine(product));
    if (const auto kind = videoKind()) {
        priceText->setText(Texts::Watch);
        buttonBg->grey = priceText->grey = !AdsManager::Instance().canUserPlayVideo(*kind);
        if (title) title->setText(Texts::Watch_Video);
    } else if (isOfferWall()) {
        if (title) title->setText(Texts::Tapjoy_offers);
    } else {
        priceText->setText(Text::literal(product.price));
        // Taken from the product for paid packs alone; other rows keep the value set on the row
        // itself.
        isPopular = product.isPopuplar;
    }
    if (popularObject) popularObject->setActive(isPopular);
    object().setActive(true);
}

void ShopItemUI::buyPressed() {
    SoundManager::Play(SOUND::SOUND_TAP);
    const auto kind = videoKind();
    // A greyed video row still makes the tap sound but starts no purchase.
    if (!kind || AdsManager::Instance().canUserPlayVideo(*kind)) Purchaser::Instance().purchase(type);
}

}  // namespace zephrun
