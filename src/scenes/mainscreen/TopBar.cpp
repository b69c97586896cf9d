/*
 * Builds the top edge of the village HUD: the player's card, the counters for coins, stars and
 * energy, and the menu button. The three counters come from one helper, and leadToShop turns two
 * of them into buttons that open the shop at a given tab. The texts go to the UIHandler, while the
 * counters' icons go to the CoinAdder as the end points of flying rewards.
 */
#include "scenes/mainscreen/MainScreen.h"

#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "screens/shop/SHOP_TAB.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

// Heights are measured upwards from the top edge, so the negative BarY hangs the pills below it.
constexpr float BarHeight = 56, BarY = -48;

// Holds references to objects of the scene, so it can be returned by value and a copy still means
// the same pill, icon and text.
struct Counter {
    Object& pill;
    Object& icon;
    Text& value;
};

/// A dark pill with an icon on its left end.
Counter counter(Object& hud, std::string name, const char* icon, float x, float width) {
    Object& pill = box(hud, std::move(name), at(Anchor::Top, {x, BarY}, {width, BarHeight}));
    pill.add<Image>(sprite("ui/counter")).blocksPointer = true;
    Text& value = label(pill, filling(), 29);
    // The 46 on the left keeps the text clear of the icon and the 48 on the right keeps it clear
    // of the plus that leadToShop adds. The stars have no plus and reduce the right side to 22.
    value.object().stretch(46, 8, 48, 4);
    return {pill, picture(pill, icon, at(Anchor::Left, {10, 1}, {68, 68})).object(), value};
}

/// The whole counter opens the shop.
void leadToShop(const Counter& counter, UIHandler& ui, SHOP_TAB tab) {
    Object& plus = picture(counter.pill, "ui/round-green", at(Anchor::Right, {-24, 0}, {54, 54})).object();
    picture(plus, "icon/plus", at({0, 2}, {26, 26}));
    // The click captures ui and tab but not the counter, which is a local value of the caller and
    // gone by the time of a click.
    counter.pill.add<Button>([&ui, tab] { ui.openShop(static_cast<int>(tab)); });
}

void buildPlayerCard(Object& hud, UIHandler& ui) {
    Object& card = box(hud, "Profile", at(Anchor::TopLeft, {150, -62}, {272, 96}));
    card.add<Button>([&ui] { ui.openNameChangeUI(); });
    Object& plate = picture(card, "ui/counter", at({24, 14}, {224, BarHeight})).object();
    ui.nameText = label(plate, filling(), 24, {}, Anchor::Left);
    // The plate is 224 wide and starts 48 from the card's left edge, while the portrait reaches to
    // 96. It covers 48 of the plate, so an inset of 56 starts the name 8 past it.
    ui.nameText->object().stretch(56, 8, 18, 4);
    Object& tag = picture(card, "ui/button-blue", at({-8, -27}, {116, 40})).object();
    tag.get<Image>()->borderScale = 0.7f;
    ui.lvlText = label(tag, filling(), 21);
    ui.lvlText->object().stretch(30, 7, 8, 3);
    ui.profileImage = portrait(card, at(Anchor::Left, {48, 0}, {96, 96}));
}

void buildEnergy(Object& hud, UIHandler& ui, CoinAdder& rewards) {
    // The note is 38 high around -86 and so begins at -67, 9 above the pill's lower edge at -76.
    // It is made before the pill so that this strip disappears behind it.
    Object& note = picture(hud, "ui/counter", at(Anchor::Top, {106, BarY - 38}, {172, 38})).object();
    note.get<Image>()->borderScale = 0.68f;
    ui.extraEnergyText = withIcons(label(note, at({0, 0}, {146, 24}), 17));
    ui.extraEnergyText->color = Color::hex(0xbfeaff);

    const Counter energy = counter(hud, "Energy", "icon/energy", 100, 196);
    leadToShop(energy, ui, SHOP_TAB::TAB_ENERGIES);
    ui.energyText = energy.value;
    rewards.energiesEndPoint = energy.icon;
    // A twin flies off, so that the counter keeps its icon.
    ui.energyIconRect = picture(energy.icon, "icon/energy", sized(energy.icon.size())).object();
}

void buildStars(Object& hud, UIHandler& ui, CoinAdder& rewards) {
    const Counter stars = counter(hud, "Stars", "icon/star", 346, 180);
    // The text is made smaller and pushed up, with 21 below it instead of 8, to leave room for the
    // progress bar.
    stars.value.object().stretch(46, 21, 22, 7);
    stars.value.style.size = 25;
    ui.currentStarsText = stars.value;
    ui.levelProgress = progressBar(stars.pill, at(Anchor::Bottom, {12, 17}, {104, 11}), Theme::Highlight);
    // The bar's fill and the frame around it, its parent, get the same border scale so that their
    // rounded ends match.
    ui.levelProgress->borderScale = ui.levelProgress->object().parent()->get<Image>()->borderScale = 0.6f;
    rewards.starEndPOint = stars.icon;
}

}  // namespace

void buildTopBar(Object& hud, UIHandler& ui, CoinAdder& rewards) {
    buildPlayerCard(hud, ui);

    const Counter coins = counter(hud, "Coins", "icon/coin", -176, 256);
    leadToShop(coins, ui, SHOP_TAB::TAB_COINS);
    ui.coinsText = coins.value;
    rewards.coinsMainMenuEndPOint = coins.icon;

    buildStars(hud, ui, rewards);
    const IconButton menu = roundButton(hud, "Menu", Blue, "icon/menu", at(Anchor::TopRight, {-58, -56}, {84, 84}),
                                        [&ui] { ui.enableOptionMenu(); });
    ui.topDownMenuCount = badge(menu.object, {-12, -12});
    buildEnergy(hud, ui, rewards);
}

}  // namespace zephrun
