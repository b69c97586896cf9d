/*
 * Builds the menu that opens from the top right corner, with one line for each entry of a table.
 * An entry holds pointers to members of TopDownMenuHandler, so a single loop can fill the
 * handler's separately named fields. A line's click passes its page to openPage, while the close
 * button and the area outside the panel call close.
 */
#include "scenes/mainscreen/MainScreen.h"

#include "core/mainscreen/TopDownMenuHandler.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

using Menu = TopDownMenuHandler;

// The members are named by pointer to member and not by address, so the table can be a constant
// although the menu is created later. An entry without a badge leaves that pointer null.
struct Entry {
    const char* name;
    const char* icon;
    PAGE page;
    Ref<Text> Menu::*label;
    Ref<Object> Menu::*badge = nullptr;
};

// The order here is the order on screen. Nine lines of 61 with gaps of 4 take 581 of the list's
// 590, so a tenth line, at 646, would not fit.
constexpr Entry Entries[] = {
    {"Shop", "icon/shop", PAGE::ShopPopup, &Menu::villageShopText},
    {"Gifts", "icon/gifts", PAGE::GiftsPopUp, &Menu::giftsTextText, &Menu::giftsNotfnIcon},
    {"Attack Logs", "icon/news", PAGE::VillageNews, &Menu::attackLogsText, &Menu::attackLogsNotfnIcon},
    {"Invite Friends", "icon/invite", PAGE::InvitePopUP, &Menu::inviteFriendText},
    {"Daily Bonus", "icon/wheel", PAGE::LuckyWheel, &Menu::dailyBonusText, &Menu::dailyBonusNotfnIcon},
    {"Achievements", "icon/trophy", PAGE::GOOGLE_ACHIVEMENTS, &Menu::achivementsText},
    {"Leaderboards", "icon/leaderboard", PAGE::LeaderBoardUI, &Menu::leaderboardsText},
    {"Settings", "icon/settings", PAGE::SettingsPopup, &Menu::settingsText},
    {"Quit", "icon/quit", PAGE::EXIT, &Menu::QuitTExt},
};

void addEntry(Menu& menu, Object& list, const Entry& entry) {
    Object& line = box(list, entry.name, sized({340, 61}));
    line.add<Image>(sprite("ui/card")).borderScale = 0.8f;
    // The page is copied into the click, which therefore doesn't depend on the entry.
    line.add<Button>([&menu, page = entry.page] { menu.openPage(static_cast<int>(page)); });
    picture(line, entry.icon, at(Anchor::Left, {38, 2}, {50, 50}));
    Text& text = bodyText(line, at({14, 2}, {218, 40}), 27, {}, Anchor::Left);
    text.style.wrap = false;
    menu.*entry.label = text;
    if (!entry.badge) return;
    Text& count = badge(line, {-28, -29});
    count.setText("!");
    // The parent is stored, not the text, so that hiding it hides the mark and its background
    // together.
    menu.*entry.badge = count.object().parent();
    // The text of this one badge is stored as well, so its "!" can be replaced with a count.
    if (entry.page == PAGE::VillageNews) menu.revengeNotificationcountText = count;
}

}  // namespace

void buildTopMenu(const MapScene& scene) {
    Object& page = scene.addPage(PAGE::TopDownMenu);
    auto& menu = page.add<Menu>();
    // Added before the panel and so beneath it: a press beside the panel lands here and closes the
    // menu, while a press on the panel doesn't.
    menu.backImage = box(page, "Outside");
    menu.backImage->add<Button>([&menu] { menu.close(); });
    menu.backImage->setActive(false);

    Object& panel = popupPanel(page, {400, 672});
    // Scaling from the top right corner lets the panel grow out of that corner, and the scale of 0
    // keeps it out of sight until then.
    panel.place(Anchor::TopRight, {-22, -38}, panel.size()).setPivot(Anchor::TopRight).setScale(0);
    menu.list = panel;
    menu.menuText = ribbonTitle(panel);
    closeButton(panel, [&menu] { menu.close(); });
    Object& list = column(panel, at({0, -14}, {340, 590}), 4).object();
    for (const Entry& entry : Entries) addEntry(menu, list, entry);
}

}  // namespace zephrun
