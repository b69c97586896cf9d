/*
 * Builds the page of the build menu: two tab buttons along the top of a panel, and in the panel a
 * row of building cards and a row of defence cards. buildBuildMenu adds the BuildMenu component
 * and fills in its references step by step, and the helpers read childMenu, buildinsMenu and
 * defenceMenu from it, so those have to be set before a tab or card is added. Clicks come back to
 * the same component, which the handlers capture by reference.
 */
#include "scenes/mainscreen/MainScreen.h"

#include <fmt/core.h>
#include "core/mainscreen/PAGE.h"
#include "platform/data/EnumNames.h"
#include "scenes/shared/BuildingCard.h"
#include "village/build/BuildMenu.h"
#include "village/build/DefenceMenuItem.h"
#include "village/inventory/DEFENCE_TYPE.h"
#include "village/objects/BuildingType.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

// Used both for the childMenu box and for the panel inside it, so the tabs, which hang from the
// top of the box, stay on the panel's top edge if the size changes.
constexpr Vec2 PanelSize{1120, 460};
/// By DEFENCE_TYPE.
constexpr const char* DefenceIcons[DefenceTypeCount] = {"icon/defence-mine",     "icon/defence-chopper",
                                                        "icon/defence-balloons", "icon/defence-wall",
                                                        "icon/defence-chest",    "icon/defence-tesla"};

struct Tab {
    Image& face;
    Text& text;
};

// The two tabs sit at x -152 and 152 and are 290 wide, which leaves a gap of 14 between them.
Tab addTab(BuildMenu& menu, const char* name, const char* icon, BULID_TAB tab, float x) {
    Object& holder = box(*menu.childMenu, name, at(Anchor::Top, {x, 26}, {290, 76}));
    holder.add<Button>([&menu, tab] { menu.changeTab(tab); }).sinks = false;
    Image& face = holder.add<Image>(sprite("ui/tab-on"));
    picture(holder, icon, at(Anchor::Left, {48, 4}, {54, 54}));
    return {face, label(holder, at({28, 3}, {190, 44}), 32)};
}

// buildingCard already supplies the card with its button, so only the button's name and its click
// are set here.
void addBuilding(BuildMenu& menu, BuildingType kind) {
    BuildingDetailHandler& card = buildingCard(*menu.buildinsMenu, CardUse::BuildMenu);
    Object& buy = card.buttonBg->object();
    buy.name = fmt::format("Buy {}", enumName(kind));
    buy.get<Button>()->onClick = [&menu, kind] { menu.BuildFactory(kind); };
    menu.buildingDetails.push_back(card);
}

// The kind is stored in the item, picks the icon, names the button and is captured by the click.
// As it indexes DefenceIcons, it has to lie between 0 and DefenceTypeCount - 1.
void addDefence(BuildMenu& menu, DEFENCE_TYPE kind) {
    Object& card = picture(*menu.defenceMenu, "ui/card", sized({164, 350})).object();
    auto& item = card.add<DefenceMenuItem>();
    item.type = kind;
    item.availableTextColor = Color::hex(0x2f8f1c);
    item.notAvailableTextColor = Theme::Bad;
    item.normalLimitTextColor = Theme::Ink;

    Image& window = picture(card, "ui/rounded", at(Anchor::Top, {0, -80}, {144, 140}));
    window.color = Color::hex(0xcfeeb4);
    // The glow goes in before the icon so that it lies behind it.
    picture(window.object(), "ui/glow", filling());
    picture(window.object(), DefenceIcons[static_cast<size_t>(kind)], filling(12));
    item.nameText = bodyText(card, at(Anchor::Bottom, {0, 170}, {148, 54}), 23);
    item.nameText->style.font = Theme::headingFont();
    item.avalilableText = bodyText(card, at(Anchor::Bottom, {0, 128}, {146, 26}), 20);
    item.avalilableText->style.wrap = false;
    picture(card, "icon/shield", at(Anchor::Bottom, {-36, 98}, {28, 28}));
    item.limitText = bodyText(card, at(Anchor::Bottom, {26, 98}, {86, 28}), 22, {}, Anchor::Left);

    const TextButton use = button(card, fmt::format("Buy {}", enumName(kind)), Green,
                                  at(Anchor::Bottom, {0, 46}, {140, 64}), [&menu, kind] { menu.buildDefence(kind); });
    use.text.outlineColor = Theme::Outline;
    item.buttonbg = use.face;
    item.buttonText = use.text;
    menu.defenceItems.push_back(item);
}

}  // namespace

void buildBuildMenu(const MapScene& scene) {
    Object& page = scene.addPage(PAGE::BuildingMenu);
    auto& menu = page.add<BuildMenu>();
    menu.normalButtonSprite = sprite("ui/button-gold");
    menu.repairButonSprite = sprite("ui/button-blue");
    menu.completeBgColor = Color::hex(0xd5f5b8);
    menu.normalTabColor = Color::hex(0xa8907c);
    menu.childMenu = box(page, "Build menu", at({0, -62}, PanelSize));

    // The tabs join childMenu before the panel does, so the panel covers them where they overlap.
    const Tab buildings = addTab(menu, "Buildings", "icon/village", BULID_TAB::TAB_BUILDINGS, -152);
    const Tab defence = addTab(menu, "Defence", "icon/shield", BULID_TAB::TAB_DEFENCE, 152);
    menu.BuildMenuTabImage = buildings.face;
    menu.buildingsTabText = buildings.text;
    menu.defenceTabImage = defence.face;
    menu.defenceTabText = defence.text;
    menu.defenceCountText = badge(defence.face.object());

    Object& panel = popupPanel(*menu.childMenu, PanelSize, Vec2(0));
    Object& well = picture(panel, "ui/inset", filling(30)).object();
    // Both rows fill the same well and lie on top of each other, so they are of use one at a time.
    // Six defence cards of 164 with gaps of 9 take 1029 of the panel's 1120, so a wider card or
    // gap soon runs out of room.
    menu.buildinsMenu = row(well, filling(), 11).object();
    menu.defenceMenu = row(well, filling(), 9).object();
    // Building kinds run from 1 up to and including maxBuildings, while defence kinds start at 0.
    // The first entry of buildingDetails is therefore kind 1, but the first of defenceItems is
    // kind 0.
    for (int kind = 1; kind <= BuildMenu::maxBuildings; ++kind) addBuilding(menu, static_cast<BuildingType>(kind));
    for (int kind = 0; kind < DefenceTypeCount; ++kind) addDefence(menu, static_cast<DEFENCE_TYPE>(kind));
    closeButton(panel, [&menu] { menu.Close(); });
}

}  // namespace zephrun
