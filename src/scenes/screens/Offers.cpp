/*
 * Builds the shop, the popups that offer energy, coins or gifts, and the small message popups with
 * two answers. Tables of offers drive the lists: offerRow turns one entry into a hidden row, and
 * offerList collects the rows for the page's component. The component later decides what shows, so
 * alternatives are often built on the same spot. Button clicks are bound to a component by
 * reference, which therefore has to outlive its buttons.
 */
#include <fmt/core.h>
#include "platform/data/EnumNames.h"
#include "scenes/screens/ScreenParts.h"
#include "scenes/shared/Celebration.h"
#include "screens/effects/ShineController.h"
#include "screens/offers/IngameGiftsPopup.h"
#include "screens/offers/KeepPlayingPopupHandler.h"
#include "screens/offers/NotEnoughCoins.h"
#include "screens/offers/WatchVideoPopUP.h"
#include "screens/shop/ShopEnergiesTabHandler.h"
#include "screens/shop/ShopItemUI.h"
#include "screens/shop/ShopUIHandler.h"

namespace zephrun {

namespace {

using enum ShopItemType;

struct Offer {
    ShopItemType type;
    const char* icon;
};
using Offers = std::span<const Offer>;

// offerRow recognises a video offer by comparing icon pointers with this constant, not by reading
// the path. A table has to use the constant itself, since the same path written as a literal may
// have another address and would then get the layout of an ordinary pack.
constexpr const char* VideoIcon = "icon/video";
constexpr Offer EnergyOffers[] = {{ENERGY_VIDEO, VideoIcon},   {ENERGY_1, "icon/energy-1"}, {ENERGY_2, "icon/energy-2"},
                                  {ENERGY_3, "icon/energy-3"}, {ENERGY_4, "icon/energy-4"}, {ENERGY_5, "icon/energy-5"},
                                  {ENERGY_6, "icon/energy-6"}};
constexpr Offer CoinOffers[] = {{COIN_VIDEO, VideoIcon},  {COIN_1, "icon/coins-1"}, {COIN_2, "icon/coins-2"},
                                {COIN_3, "icon/coins-3"}, {COIN_4, "icon/coins-4"}, {COIN_5, "icon/coins-5"},
                                {COIN_6, "icon/coins-6"}};
constexpr Offer GiftOffers[] = {{GIFTS_VIDEO, VideoIcon}, {GIFTS_1, "icon/gifts-1"}, {GIFTS_2, "icon/gifts-2"}};
constexpr float OfferHeight = 86;

// Skips the video offer at index 0 and takes the next three, so EnergyOffers gives ENERGY_1 to
// ENERGY_3. The table needs at least four entries, as subspan may not reach past the end;
// GiftOffers, with three, is too short for it.
Offers smallPacks(Offers offers) {
    return offers.subspan(1, 3);
}

// A video row gets a title and a small reward line. Other rows get one large reward text and a
// star tag instead, so title isn't set here for them, nor popularObject for a video row.
ShopItemUI& offerRow(Object& list, const Offer& offer) {
    Object& row = tuckAway(listRow(list, "Offer", OfferHeight).object());
    auto& item = row.add<ShopItemUI>();
    item.type = offer.type;
    picture(row, offer.icon, rowPicture(row));
    const bool isVideo = offer.icon == VideoIcon;
    if (isVideo) {
        item.title = bodyText(row, rowText(row, 20, 36), 28, {}, Anchor::Left);
        item.rewardText = bodyText(row, rowText(row, -15, 32), 23, {}, Anchor::Left);
        item.rewardText->color = Theme::FaintInk;
    } else {
        item.rewardText = label(row, filling(), 40, {}, Anchor::Left);
        // In a row 86 high the picture ends 80 from the left and the text starts at 94. The tag is
        // 64 wide and centred 252 from the right, so it reaches 284, and the text stops at 288 to
        // clear it.
        item.rewardText->object().stretch(94, 16, 288, 10);
        item.rewardText->gradient = Theme::GoldText;
        item.popularObject = picture(row, "ui/tag", at(Anchor::Right, {-252, 3}, {64, 64})).object();
        picture(*item.popularObject, "icon/star", sized({36, 36}));
        keepPulsing(*item.popularObject);
    }
    const TextButton buy = rowButton(row, fmt::format("Buy {}", enumName(offer.type)), isVideo ? Green : Gold,
                                     calling(item, &ShopItemUI::buyPressed));
    item.priceText = buy.text;
    item.buttonBg = buy.face;
    return item;
}

/// Adds the rows to the list, and gives their buttons a shine if asked.
std::vector<Ref<ShopItemUI>> offerList(ScrollList& list, Offers offers,
                                       std::vector<Ref<ShineController>>* shines = nullptr) {
    std::vector<Ref<ShopItemUI>> rows;
    for (const Offer& offer : offers) {
        rows.push_back(offerRow(*list.content, offer));
        // Shines are added in row order, so with a vector that starts empty the shine at index i
        // belongs to the row at index i.
        if (shines) shines->push_back(shine(rows.back()->buttonBg->object()));
    }
    return rows;
}

Text& starredTitle(Object& panel) {
    return withIcon(ribbonTitle(panel), "star", "icon/star");
}

template <class T>
T& messagePage(const MapScene& scene, PAGE page, Vec2 size) {
    // Unlike panelPage, this adds no close button, and the panel is kept in childMenu. The player
    // leaves through the answer buttons.
    T& popup = addPage<T>(scene, page);
    popup.childMenu = popupPanel(popup.object(), size);
    popup.childMenu->setScale(0);
    popup.TitleText = ribbonTitle(*popup.childMenu);
    return popup;
}

Text& answerButton(Object& panel, std::string name, bool positive, std::function<void()> click) {
    // Two buttons 250 wide with centres at -138 and 138 leave a gap of 26. The positive answer is
    // on the right.
    const Place place = at(Anchor::Bottom, {positive ? 138 : -138, 76}, WideButton);
    return button(panel, std::move(name), positive ? Green : Red, place, std::move(click)).text;
}

void buildShop(const MapScene& scene) {
    auto& shop = panelPage<ShopUIHandler>(scene, PAGE::ShopPopup, ListPanelSize);
    Object& panel = *shop.child;
    shop.TitleText = ribbonTitle(panel);
    Object& shelf = well(panel, at({0, -28}, {730, 436}));
    const Tabs bar = tabsOn(shelf, {{{"Energies tab", "icon/energy"}, {"Coins tab", "icon/coin"}}},
                            [&shop](int tab) { shop.changeTab(tab); });
    shop.tabAnimator = bar.animator;
    bar.tabs[0].captions(shop.EnergiesTabText, shop.EnergiesTabText1);
    bar.tabs[1].captions(shop.CoinsTabText, shop.CoinsTabText1);
    // Both lists lie in the same shelf and start inactive. Only one should be active at a time, or
    // their rows would overlap.
    const auto content = [&shelf](Offers offers) -> Object& {
        ScrollList& list = listIn(shelf);
        list.object().add<ShopEnergiesTabHandler>().shopItems = offerList(list, offers);
        list.object().setActive(false);
        return list.object();
    };
    shop.energiesContent = content(EnergyOffers);
    shop.coinsContent = content(CoinOffers);
    shop.purchaseHint = bodyText(panel, at(Anchor::Bottom, {0, 46}, {700, 28}), 20);
    shop.purchaseHint->color = Theme::FaintInk;
}

// Both of the popup's video buttons lie on the same spot and call the same method without an
// argument. The component has to show one at a time and know by itself which reward is meant.
Button& videoButton(KeepPlayingPopupHandler& popup, std::string_view rewardIcon) {
    const TextButton watch = button(*popup.child, "Watch", Green, at(Anchor::Bottom, {0, 112}, {230, 72}),
                                    calling(popup, &KeepPlayingPopupHandler::watchVideoClicked));
    watch.object.add<Group>();
    // With the icons on both sides the button reads as an equation: a video equals the reward.
    watch.text.setText("=");
    picture(watch.object, VideoIcon, at({-56, 5}, {48, 48}));
    picture(watch.object, rewardIcon, at({56, 5}, {48, 48}));
    return watch.button;
}

void buildKeepPlaying(const MapScene& scene) {
    auto& popup = panelPage<KeepPlayingPopupHandler>(scene, PAGE::KeepPlayingPoup, {760, 570});
    Object& panel = *popup.child;
    popup.titleText = starredTitle(panel);
    popup.coinsTitleGredient = Theme::GoldText;
    popup.energiesTitleGredient = {Colors::White, Color::hex(0x9fe6ff)};
    // Only one kind of rows shows at a time, so they share a list.
    ScrollList& list = listIn(well(panel, at({0, 70}, {690, 302})));
    popup.energyItems = offerList(list, smallPacks(EnergyOffers), &popup.energyshineControllers);
    popup.coinItems = offerList(list, smallPacks(CoinOffers), &popup.coinshineControllers);
    popup.watchForText = bodyText(panel, at(Anchor::Bottom, {0, 173}, {600, 36}), 26);
    popup.coinVideoButton = videoButton(popup, "icon/coin");
    popup.enerfyVideoButton = videoButton(popup, "icon/energy");
    popup.waitText = bodyText(panel, at(Anchor::Bottom, {0, 52}, {660, 34}), 23);
}

void buildIngameGifts(const MapScene& scene) {
    auto& popup = panelPage<IngameGiftsPopup>(scene, PAGE::InGameGiftsPopUP, {760, 410});
    popup.titleText = starredTitle(*popup.child);
    ScrollList& list = listIn(well(*popup.child, at({0, -14}, {690, 302})));
    popup.coinItems = offerList(list, GiftOffers, &popup.coinshineControllers);
}

void buildWatchVideo(const MapScene& scene) {
    auto& popup = messagePage<WatchVideoPopUP>(scene, PAGE::WatchVideoPopUP, {640, 500});
    Object& panel = *popup.childMenu;
    // The three prizes are stacked on one spot and all left active here, so the component has to
    // choose which one stays visible.
    popup.timeObject = shining(panel, "icon/power-time", {0, 104}, 150);
    popup.coinObject = shining(panel, "icon/coins-3", {0, 104}, 160);
    popup.EnergyObject = shining(panel, "icon/energy", {0, 104}, 150);
    popup.MessegeText = label(darkWell(panel, at({0, -58}, {560, 112})), filling(10), 34);
    popup.MessegeText->color = Theme::Highlight;
    popup.noText = answerButton(panel, "No", false, calling(popup, &WatchVideoPopUP::NoClicked));
    popup.watchTxt = answerButton(panel, "Watch", true, calling(popup, &WatchVideoPopUP::watchClicked));
}

// One component class serves both pages, which differ in page, icon and captions. The negative
// caption goes with OkText and OkClciked even where it reads "No", and the positive one with
// shopText and BuyClicked even where it reads "Yes".
void buildQuestion(const MapScene& scene, PAGE page, std::string_view icon, std::string yes, std::string no) {
    auto& popup = messagePage<NotEnoughCoins>(scene, page, {660, 440});
    Object& panel = *popup.childMenu;
    shining(panel, icon, {0, 88}, 124);
    popup.MessegeText = bodyText(panel, at({0, -34}, {570, 96}), 29);
    popup.OkText = answerButton(panel, std::move(no), false, calling(popup, &NotEnoughCoins::OkClciked));
    popup.shopText = answerButton(panel, std::move(yes), true, calling(popup, &NotEnoughCoins::BuyClicked));
}

}  // namespace

void buildOffers(const MapScene& scene) {
    buildShop(scene);
    buildKeepPlaying(scene);
    buildIngameGifts(scene);
    buildWatchVideo(scene);
    buildQuestion(scene, PAGE::NotEnoughCoins, "icon/coins-3", "Shop", "OK");
    buildQuestion(scene, PAGE::UserPresentPopup, "icon/village", "Yes", "No");
}

}  // namespace zephrun
