/*
 * Builds the pages that deal with other players: gifts, the invitation, the connection to Facebook
 * and the leaderboards. Each builder creates a page with its handler component, stores the texts
 * and pictures in the handler's fields and ties the clicks to methods. The lists get a fixed
 * number of rows in advance, whose components are kept in the handler or its tab to be filled with
 * data later. The two gift tabs share one template and differ in their component type.
 */
#include <fmt/core.h>
#include "core/text/StringConstants.h"
#include "platform/device/Device.h"
#include "scenes/screens/ScreenParts.h"
#include "screens/gifts/GiftItemUI.h"
#include "screens/gifts/GiftTab.h"
#include "screens/gifts/GiftsPopupHandler.h"
#include "screens/gifts/InviteItemUi.h"
#include "screens/invites/FacebookLoginIngame.h"
#include "screens/invites/InvitePopUphandler.h"
#include "screens/leaderboards/LeaderBoardHandler.h"
#include "screens/leaderboards/LeaderBoardItem.h"

namespace zephrun {

namespace {

// Counted for each gift tab, so the two tabs together create 100 friend rows while the scene is
// built.
constexpr int FriendRows = 50;
constexpr int LeaderboardRows = 10;
constexpr float FriendRowHeight = 92;

/// The two lines beside a row's picture.
template <class Row>
void nameAndMessage(Row& item) {
    // Serves both GiftItemUI and InviteItemUi, as both have friendNameText and msg. The component
    // has to be on its row already, since the row is found through it.
    Object& row = item.object();
    item.friendNameText = bodyText(row, rowText(row, 19, 34), 28, {}, Anchor::Left);
    item.friendNameText->style.wrap = false;
    item.msg = bodyText(row, rowText(row, -15, 30), 22, {}, Anchor::Left);
    item.msg->color = Theme::FaintInk;
}

// The row starts hidden, unlike the invitation row. giftId tells the kind of gift and is the same
// throughout a tab, while number just makes the button's name distinct.
GiftItemUI& friendRow(Object& list, int giftId, int number) {
    Object& row = listRow(list, "Friend", FriendRowHeight).object();
    row.setActive(false);
    auto& item = row.add<GiftItemUI>();
    item.giftId = giftId;
    item.friendPhoto = portrait(row, rowPicture(row));
    nameAndMessage(item);
    const TextButton action =
        rowButton(row, fmt::format("Gift {}", number), Blue, calling(item, &GiftItemUI::buttonAction));
    item.buttonBg = action.face;
    item.buttonText = action.text;
    // The look for sending is taken from the button as it was just made. If that button's colour
    // changes from Blue, sendOutlineColor has to change with it, or face and outline no longer
    // match.
    item.sendBg = action.face.sprite;
    item.collectBg = sprite("ui/button-green");
    item.sendOutlineColor = outlineOf(Blue);
    item.collectOutlineColor = outlineOf(Green);
    item.disabledoutlineColor = outlineOf(Grey);
    return item;
}

InviteItemUi& inviteRow(Object& list, GiftTab& tab) {
    Object& row = listRow(list, "Invitation", FriendRowHeight).object();
    auto& item = row.add<InviteItemUi>();
    picture(row, "icon/invite", rowPicture(row));
    nameAndMessage(item);
    // The click goes to the tab and not to the item, unlike the button of a friend's row.
    item.buttonText = rowButton(row, "Invite", Gold, calling(tab, &GiftTab::invitePressed)).text;
    return item;
}

template <class Tab>
GiftTab& giftTab(Object& shelf) {
    Object& content = box(shelf, "Gifts");
    content.setActive(false);
    // Tab has to derive from GiftTab and set its kind while being constructed, because the rows
    // below read kind.giftId straight away.
    GiftTab& tab = content.add<Tab>();
    Object& list = *listIn(content).content;
    // Numbers start at 1, so the first of giftItems has the button "Gift 1". The invitation row is
    // added after the loop and thus ends the list.
    for (int i = 1; i <= FriendRows; ++i) tab.giftItems.push_back(friendRow(list, tab.kind.giftId, i));
    tab.inviteItemUi = inviteRow(list, tab);
    tab.limitText = bodyText(content, at(Anchor::BottomLeft, {180, -46}, {340, 60}), 22, {}, Anchor::Left);
    tab.collectAndSendAll =
        button(content, "Collect & send all", Green, at(Anchor::BottomRight, {-180, -48}, {360, 68}),
               calling(tab, &GiftTab::collectAndSendAllAction))
            .text;
    return tab;
}

/// An invite button, with the reward on a tag above it.
std::pair<Ref<Text>, Ref<Text>> inviteButton(Object& panel, std::string name, ButtonColor color, std::string_view icon,
                                             float x, std::function<void()> click) {
    const TextButton invite =
        button(panel, std::move(name), color, at(Anchor::Bottom, {x, 124}, {310, 84}), std::move(click));
    picture(invite.object, icon, at(Anchor::Left, {46, 4}, {50, 50}));
    // The text starts 78 from the left to clear the icon, which ends at 46 + 25 = 71.
    invite.text.object().stretch(78, 10, 20, 3);
    Object& tag = picture(invite.object, "ui/pill", at(Anchor::TopRight, {-46, 4}, {104, 38})).object();
    picture(tag, "icon/energy", at(Anchor::Right, {-22, 0}, {30, 30}));
    // The button's own text comes first and the reward's second. Both are of the same type, so
    // swapping them would compile and put the texts in the wrong places.
    return {invite.text, label(tag, at({-13, 0}, {58, 30}), 22)};
}

void buildInvite(const MapScene& scene) {
    auto& popup = panelPage<InvitePopUphandler>(scene, PAGE::InvitePopUP, {780, 530});
    Object& panel = *popup.child;
    popup.TitleText = ribbonTitle(panel);
    Object& prize = shining(panel, "icon/energy-3", {-240, 72}, 160);
    popup.rewardText = label(prize, at({30, -66}, {150, 64}), 56);
    popup.rewardText->gradient = Theme::GoldText;
    popup.messegetxt = bodyText(panel, at({120, 66}, {440, 220}), 30);
    popup.messegetxt->style.wrap = false;
    popup.messegetxt->style.sizeTagScale = 0.9f;
    // std::tie assigns the pair straight to the two fields, which have to be named in the order
    // that inviteButton returns.
    std::tie(popup.inviteTextGeneric, popup.rewardTextGeneric) = inviteButton(
        panel, "Share link", Green, "icon/share", -172, calling(popup, &InvitePopUphandler::genericInviteClicked));
    std::tie(popup.inviteTextFacebook, popup.rewardTextFacebook) =
        inviteButton(panel, "Post invitation", Blue, "icon/friends", 172,
                     calling(popup, &InvitePopUphandler::facebookInviteClicked));
    popup.hintText = bodyText(panel, at(Anchor::Bottom, {0, 54}, {700, 32}), 21);
    popup.hintText->color = Theme::FaintInk;
}

void buildConnect(const MapScene& scene) {
    auto& popup = panelPage<FacebookLoginIngame>(scene, PAGE::FacebookLoginIngame, {720, 600});
    Object& panel = *popup.child;
    popup.TitleText = ribbonTitle(panel);
    // Four perks of 70 without gaps take 280 of the well's 304, so a fifth would not fit.
    Object& perks = column(darkWell(panel, at({0, 86}, {620, 304})), filling(), 0).object();
    // The return type is spelt out because a lambda would otherwise deduce a plain Text and return
    // a copy instead of the label on the page.
    const auto perk = [&perks](std::string_view icon) -> Text& {
        Object& line = box(perks, "Perk", sized({560, 70}));
        picture(line, icon, at(Anchor::Left, {34, 0}, {60, 60}));
        return label(line, at({42, 0}, {470, 50}), 31, {}, Anchor::Left);
    };
    popup.energyGiftText = perk("icon/energy");
    popup.coinsGiftText = perk("icon/coin");
    popup.giftGiftText = perk("icon/gift");
    popup.playwithFriendsText = perk("icon/friends");
    popup.buttonText = button(panel, "Connect", Blue, at(Anchor::Bottom, {0, 176}, {330, 80}),
                              calling(popup, &FacebookLoginIngame::loginClicked))
                           .text;
    popup.condiationText = bodyText(panel, at(Anchor::Bottom, {0, 114}, {620, 28}), 20);
    popup.policyText = bodyText(panel, at(Anchor::Bottom, {0, 66}, {620, 56}), 18);
    popup.policyText->color = Theme::FaintInk;
    // An empty box over the policy text carries the button, so a press on the text opens the
    // policy.
    box(popup.policyText->object(), "Privacy").add<Button>([] { Device::openUrl(StringConstants::policyUrl); });
}

// The row's parts go on the object that tuckAway returns, while bgImage is the card passed into
// it. The whole row acts as the button, and its click goes to the row's own item.
LeaderBoardItem& leaderboardRow(Object& list) {
    Image& card = listRow(list, "Rank", 76);
    Object& row = tuckAway(card.object());
    auto& item = row.add<LeaderBoardItem>();
    row.add<Button>(calling(item, &LeaderBoardItem::buyPressed)).sinks = false;
    item.bgImage = card;
    item.meColor = Color::hex(0xc8f59a);
    item.rankText = bodyText(row, at(Anchor::Left, {52, 2}, {84, 44}), 30);
    item.rankText->style.wrap = false;
    // The medal has the same centre as the rank's text, so the two are alternatives for one place.
    // The three sprites stand in the order of the medals.
    item.medal = emptyPicture(row, at(Anchor::Left, {52, 2}, {60, 60}));
    item.medals = {sprite("icon/medal-1"), sprite("icon/medal-2"), sprite("icon/medal-3")};
    item.iconImage = portrait(row, at(Anchor::Left, {132, 2}, {60, 60}));
    // The name is 330 wide around 345 and so starts at 180, which is 18 past the portrait's edge
    // at 132 + 30 = 162.
    item.nameText = bodyText(row, at(Anchor::Left, {345, 2}, {330, 40}), 28, {}, Anchor::Left);
    item.nameText->style.wrap = false;
    Object& stars = picture(row, "ui/pill", at(Anchor::Right, {-82, 2}, {130, 44})).object();
    picture(stars, "icon/star", at(Anchor::Left, {10, 2}, {54, 54}));
    item.starCount = label(stars, at({14, 0}, {80, 34}), 26);
    return item;
}

}  // namespace

void buildGifts(const MapScene& scene) {
    auto& popup = panelPage<GiftsPopupHandler>(scene, PAGE::GiftsPopUp, ListPanelSize);
    popup.TitleText = ribbonTitle(*popup.child);
    Object& shelf = well(*popup.child, at({0, -2}, {730, 378}));
    // The order of the tabs gives the number passed to changeTab: 0 is energies and 1 is coins.
    // The captions and alerts below use the same positions.
    const Tabs bar = tabsOn(shelf, {{{"Energies tab", "icon/energy"}, {"Coins tab", "icon/coin"}}},
                            [&popup](int tab) { popup.changeTab(tab); });
    popup.tabAnimator = bar.animator;
    bar.tabs[0].captions(popup.EnergiesTabText, popup.EnergiesTabText1);
    bar.tabs[1].captions(popup.CoinsTabText, popup.CoinsTabText1);
    const auto alert = [](Object& tab) {
        Text& mark = badge(tab, {-12, -12});
        mark.setText("!");
        // Returns what surrounds the mark, so that the handler can show or hide the badge as a
        // whole.
        return mark.object().parent();
    };
    popup.energyGiftsNotificationICon = alert(*bar.tabs[0].object);
    popup.coinsGiftsNotificationICon = alert(*bar.tabs[1].object);
    // Both contents lie in the same shelf, and giftTab leaves them hidden, so neither shows until
    // it is switched on.
    popup.energiesContent = giftTab<EnergyGiftHandler>(shelf);
    popup.coinsContent = giftTab<CoinsGiftHandler>(shelf);
}

void buildInvitations(const MapScene& scene) {
    buildInvite(scene);
    buildConnect(scene);
}

void buildLeaderboards(const MapScene& scene) {
    auto& popup = panelPage<LeaderBoardHandler>(scene, PAGE::LeaderBoardUI, ListPanelSize);
    popup.titleText = ribbonTitle(*popup.child);
    Object& shelf = well(*popup.child, at({0, -43}, {730, 460}));
    // Tab 0 is the global list and tab 1 the country's, and switchTab receives that number.
    const Tabs bar = tabsOn(shelf, {{{"Global tab", "icon/globe"}, {"Country tab", "icon/map"}}},
                            [&popup](int tab) { popup.switchTab(tab); });
    popup.tabAnimator = bar.animator;
    bar.tabs[0].captions(popup.GlobalTabText, popup.GlobalTabText1);
    bar.tabs[1].captions(popup.countryTabText, popup.countryTabText1);
    // One list serves both tabs, unlike on the gifts page, so the same ten rows have to take new
    // data when the tab changes.
    Object& list = *listIn(shelf).content;
    for (int i = 0; i < LeaderboardRows; ++i) popup.leaderboardItems.push_back(leaderboardRow(list));

    // The spinner and the retry box are added after the list and so lie over it. They are handed
    // to the handler as they are, without being hidden here.
    Image& ring = spinner(shelf, sized({90, 90}));
    ring.color = Theme::Ink;
    popup.loading = ring.object();
    popup.refresh = box(shelf, "Unreachable");
    picture(*popup.refresh, "icon/offline", at({0, 60}, {140, 140}));
    roundButton(*popup.refresh, "Retry", Blue, "icon/refresh", at({0, -70}, {88, 88}),
                calling(popup, &LeaderBoardHandler::refreshTab));
}

}  // namespace zephrun
