/*
 * Builds the attack log page and two notification banners, and hands their parts to the components
 * that fill and show them. buildNews makes the log first, then a separate canvas whose manager
 * gets a banner for each of its two slots. Rows, banners and the picture for an empty log start
 * inactive at scale zero, so they have to be both activated and scaled up before they can be seen.
 */
#include <fmt/core.h>
#include "scenes/screens/ScreenParts.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "screens/news/IngameNotificationUI.h"
#include "screens/news/VillageNewsEmptyItem.h"
#include "screens/news/VillageNewsHandler.h"
#include "screens/news/VillageNewsItemUIHandler.h"

namespace zephrun {

namespace {

constexpr int LogRows = 10;

// The number goes only into the button's name. The click needs no row number, because
// revengeClicked is bound to this row's own item.
VillageNewsItemUIHandler& logRow(Object& list, int number) {
    Object& row = tuckAway(listRow(list, "Entry", 104).object());
    auto& item = row.add<VillageNewsItemUIHandler>();
    item.profileImage = portrait(row, rowPicture(row));
    item.messegeText = bodyText(row, rowText(row, 2, 84), 23, {}, Anchor::Left);
    const TextButton revenge = rowButton(row, fmt::format("Revenge {}", number), Red,
                                         calling(item, &VillageNewsItemUIHandler::revengeClicked));
    item.revengeButton = revenge.button;
    item.revengeBg = revenge.object.add<Group>();
    item.buttonText = withIcons(revenge.text);
    return item;
}

void buildAttackLog(const MapScene& scene) {
    auto& news = panelPage<VillageNewsHandler>(scene, PAGE::VillageNews, {880, ListPanelSize.y});
    news.titleText = ribbonTitle(*news.child);
    Object& shelf = well(*news.child, at({0, -14}, {810, 516}));
    Object& list = *listIn(shelf).content;
    // The rows are kept in list order, so index 0 holds the row with "Revenge 1" and index 9 the
    // one with "Revenge 10".
    for (int i = 1; i <= LogRows; ++i) news.revengeLogs.push_back(logRow(list, i));

    Object& peace = tuckAway(box(shelf, "Peace"));
    shining(peace, "icon/shield", {0, 60}, 180);
    news.villageNewsEmptyItem = peace.add<VillageNewsEmptyItem>();
    news.villageNewsEmptyItem->text = bodyText(peace, at({0, -130}, {680, 90}), 32);
}

IngameNotificationUI& banner(Object& canvas, std::string name, const Place& place) {
    Object& plate = tuckAway(box(canvas, std::move(name), place));
    plate.add<Image>(sprite("ui/panel")).borderScale = 0.6f;
    // The report comes in white, red and yellow.
    picture(plate, "ui/rounded", at({0, 1}, place.size - Vec2(18, 20))).color = Color::hex(0x141d3d);
    auto& result = plate.add<IngameNotificationUI>();
    // The parts follow the banner's height. At 116 the portrait is 80 wide with its centre 60 from
    // the left, so it ends at 100 and the text starts at 116.
    const float side = place.size.y - 36;
    result.profileImage = portrait(plate, at(Anchor::Left, {side / 2 + 20, 2}, Vec2(side)));
    Text& text = withIcons(bodyText(plate, filling(), place.size.y * 0.26f, {}, Anchor::Left));
    text.object().stretch(side + 36, 16, 20, 12);
    text.style.font = Theme::headingFont();
    text.color = Colors::White;
    result.text = text;
    result.attackGredient = {Colors::White, Color::hex(0xffd9cf)};
    result.raidGredient = {Colors::White, Color::hex(0xfff0b0)};
    return result;
}

}  // namespace

void buildNews(const MapScene& scene) {
    buildAttackLog(scene);
    Object& canvas = screenCanvas(Object::root(), "Banners", CanvasOrder::Banners).object();
    auto& manager = canvas.add<InGameNotifcationmanager>();
    manager.notification = banner(canvas, "Banner", at(Anchor::Top, {0, -190}, {720, 116}));
    manager.oppNotification = banner(canvas, "Opponent banner", at(Anchor::BottomRight, {-310, 330}, {580, 96}));
}

}  // namespace zephrun
