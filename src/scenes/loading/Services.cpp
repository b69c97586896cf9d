/*
 * Creates one lasting object and puts the service managers on it. The store and the achievements
 * get their data here, read from JSON resources and matched to enum values by name. At the end the
 * main screen's wantsToQuit becomes the app's quit hook.
 */
#include "scenes/loading/SplashScene.h"

#include "core/mainscreen/UIHandler.h"
#include "formats/AchievementList.h"
#include "formats/StoreCatalogue.h"
#include "platform/data/EnumNames.h"
#include "platform/scene/App.h"
#include "platform/storage/Folders.h"
#include "screens/dialogs/PopupView.h"
#include "screens/shop/ShopItemType.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/device/Localise.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/social/FacebookManager.h"
#include "services/store/Purchaser.h"

namespace zephrun {

namespace {

/// One for every kind of offer, in the order of the back end's list.
std::vector<PRODUCT> products() {
    // An offer's index is its enum value, so GIFTS_2 must stay the highest value for the list to
    // have room for every offer.
    std::vector<PRODUCT> list(static_cast<size_t>(ShopItemType::GIFTS_2) + 1);
    for (size_t i = 0; i < list.size(); ++i) list[i].purchaseID = static_cast<ShopItemType>(i);
    for (const auto& pack : StoreCatalogue::read(Resources::json("store")).packs) {
        // There is no fallback for an id that the enum does not know. Offers without a pack keep
        // just their purchaseID, and if two packs share an id, the later one wins.
        PRODUCT& product = list[static_cast<size_t>(enumValue<ShopItemType>(pack.id).value())];
        product.purchaseKey = pack.key;
        product.price = pack.priceText();
        product.debugPrice = static_cast<float>(pack.price);
        product.reward = pack.reward;
        product.increasePercenet = static_cast<float>(pack.percent);
    }
    return list;
}

std::vector<ACHIVEMENT_DATA> ladders() {
    std::vector<ACHIVEMENT_DATA> list;
    for (const auto& ladder : AchievementList::read(Resources::json("achievements")).ladders) {
        list.push_back({.id = enumValue<ACHIVEMENT_ID>(ladder.id).value()});
        // The tiers go to the ladder that was just pushed, in the order of the resource.
        for (const auto& tier : ladder.tiers) list.back().actualAchivements.push_back({tier.key, tier.target});
    }
    return list;
}

}  // namespace

void buildServices() {
    Object& holder = Object::create("Services");
    holder.keepAcrossScenes();
    holder.add<Localise>();
    holder.add<CustomAnalytics>();
    holder.add<FacebookManager>();
    auto& ads = holder.add<AdsManager>();
    ads.Rewarded_Video_Ad_Unit_Id = "video-1";
    ads.Rewarded_Video_Ad_Unit_Id_1 = "video-2";
    ads.Rewarded_Video_Ad_Unit_Id_2 = "video-3";
    holder.add<Purchaser>().prodcuts = products();
    holder.add<GooglePlaySericesHandler>().achivements = ladders();
    holder.add<LocalNotificationManager>();
    holder.add<PopupView>();
    // The analytics session opens before the main screen exists.
    App::setQuitHook(UIHandler::wantsToQuit);
}

}  // namespace zephrun
