/*
 * Builds the settings page and the page for the player's name and picture. Settings are cards in a
 * grid of two columns: settingCard makes the card and returns its caption, and the callers reach
 * the card again as the caption's parent to add a switch, a button or a link. The profile page
 * combines a name field with a tile for each avatar. The parts are stored in the two page
 * components, whose methods handle the clicks.
 */
#include <fmt/core.h>
#include "core/records/AVTAR_ID.h"
#include "scenes/screens/ScreenParts.h"
#include "scenes/shared/LanguagePanel.h"
#include "screens/settings/NameChangerUIHandler.h"
#include "screens/settings/ProfileImageSelector.h"
#include "screens/settings/SettingsPopUpHandler.h"
#include "services/device/LanguageSelector.h"

namespace zephrun {

namespace {

using Handler = SettingsPopUpHandler;

constexpr Vec2 SettingSize{408, 76};
constexpr size_t NameLimit = 10;

/// A card with an icon and a caption, in column 0 or 1 of the settings' grid, or between them; gives the caption.
Text& settingCard(Object& panel, std::string_view icon, float column, float y, float roomAtRight) {
    // Columns are 424 apart, the card's width plus a gap of 16. Column 0 lies at -212, column 1 at
    // 212, and 0.5 puts a card in the middle.
    Object& card = picture(panel, "ui/card", at({(column - 0.5f) * (SettingSize.x + 16), y}, SettingSize)).object();
    picture(card, icon, at(Anchor::Left, {42, 2}, {50, 50}));
    // The caption starts at 80, behind the icon, and leaves the given room at the right. With 122
    // for a switch it is 206 wide.
    const float width = SettingSize.x - 80 - roomAtRight;
    return bodyText(card, at(Anchor::Left, {80 + width / 2, 2}, {width, 56}), 26, {}, Anchor::Left);
}

// Describes one switch as data. The member pointers say which of the component's fields receive
// the parts and which method a click calls, so a new switch needs only another entry in the table.
struct Switch {
    const char* name;
    const char* icon;
    float column;
    float y;
    Ref<Text> Handler::*caption;
    Ref<Object> Handler::*on, Handler::*off;
    void (Handler::*click)();
};

const Switch Switches[] = {
    {"Sound", "icon/sound", 0, 206, &Handler::soundText, &Handler::soundOn, &Handler::soundOff,
     &Handler::soundOnOffClicked},
    {"Music", "icon/music", 1, 206, &Handler::musicText, &Handler::musicOn, &Handler::musicOFF,
     &Handler::musicOnOFFClicked},
    {"Vibration", "icon/vibration", 0, 122, &Handler::vibrationText, &Handler::vibrationOn, &Handler::vibrationOff,
     &Handler::vibrationClicked},
    {"Raid notices", "icon/raid", 0, -12, &Handler::attackText, &Handler::AttackNotinOn, &Handler::AttackNotinOFF,
     &Handler::AttackNotinOnOFFClicked},
    {"General notices", "icon/bell", 1, -12, &Handler::GeneralText, &Handler::GeneralNotinOn, &Handler::GeneralNotinOFF,
     &Handler::GeneralNotinOnOFFClicked},
};

void addSwitch(Handler& settings, const Switch& row) {
    Text& caption = settingCard(*settings.child, row.icon, row.column, row.y, 122);
    Object& toggle = box(*caption.object().parent(), row.name, at(Anchor::Right, {-64, 2}, {96, 56}));
    toggle.add<Button>(calling(settings, row.click));
    settings.*row.caption = caption;
    // Both pictures fill the same toggle and are left active here. The component has to show just
    // the one that matches the setting.
    settings.*row.on = picture(toggle, "ui/switch-on", filling()).object();
    settings.*row.off = picture(toggle, "ui/switch-off", filling()).object();
}

Text& cardButton(Text& caption, std::string name, ButtonColor color, std::function<void()> click) {
    // The button covers 12 to 176 from the card's right edge, so the caption needs a card made
    // with at least that much room; the callers reserve 182.
    return button(*caption.object().parent(), std::move(name), color, at(Anchor::Right, {-94, 0}, {164, 56}),
                  std::move(click))
        .text;
}

void buildSettingsPage(const MapScene& scene) {
    auto& settings = panelPage<Handler>(scene, PAGE::SettingsPopup, {910, 616});
    Object& panel = *settings.child;
    settings.TitleText = ribbonTitle(panel);
    for (const Switch& row : Switches) addSwitch(settings, row);
    settings.notificationText = bodyText(panel, at({0, 50}, {600, 36}), 26);
    settings.notificationText->color = Theme::FaintInk;
    settings.LanguageText = settingCard(panel, "icon/language", 1, 122, 182);
    settings.SelectedLanguageText =
        cardButton(*settings.LanguageText, "Language", Blue, calling(settings, &Handler::LanguageClicked));
    settings.SelectedLanguageText->setText("English");
    settings.likeUsMsgText = settingCard(panel, "icon/like", 0.5f, -130, 182);
    settings.likeText = cardButton(*settings.likeUsMsgText, "Like", Green, calling(settings, &Handler::LikeUsClicked));

    // Here the whole card is the button, not a part of it, and the arrow at the right is only a
    // picture. The card is renamed because settingCard gives it no name of its own.
    const auto link = [&](std::string name, std::string_view icon, float column, void (Handler::*click)()) -> Text& {
        Text& caption = settingCard(panel, icon, column, -214, 60);
        Object& card = *caption.object().parent();
        card.name = std::move(name);
        card.add<Button>(calling(settings, click));
        picture(card, "icon/next", at(Anchor::Right, {-34, 2}, {32, 32}));
        return caption;
    };
    settings.privacyText = link("Privacy", "icon/privacy", 1, &Handler::PolicyClicked);
    settings.tutorialText = link("Tutorial", "icon/tutorial", 0, &Handler::TurorialClicked);
    settings.selector = languagePanel(settings.object()).object();
}

ProfileImageSelector& avatarTile(Object& shelf, AVTAR_ID id) {
    constexpr int PerRow = 5;
    constexpr float Pitch = 122;
    const int index = static_cast<int>(id);
    const int line = index / PerRow;
    // Rows hold five tiles, and each further row is shifted by half a tile, which centres a second
    // row of four. Index 6 is in row 1 at -0.5 and -0.5, so its centre is at -61 and -57. A third
    // row would be centred at -171, outside the shelf, whose lower edge is at -128.
    const Vec2 offset{static_cast<float>(index % PerRow - 2) + 0.5f * static_cast<float>(line),
                      0.5f - static_cast<float>(line)};
    Object& object = box(shelf, fmt::format("Avatar {}", index), at(offset * Vec2(Pitch, 114), {104, 104}));
    auto& tile = object.add<ProfileImageSelector>();
    object.add<Button>(calling(tile, &ProfileImageSelector::select));
    tile.avtarId = id;
    tile.icon = portrait(object, filling());
    // Only this tile gets a shade with an invite icon over its portrait, and only here is fbUI
    // set.
    if (id == AVTAR_ID::AVTAR_FB) {
        Image& shade = picture(object, "ui/rounded", filling(8));
        shade.color = Theme::Dim;
        picture(shade.object(), "icon/invite", filling(14));
        tile.fbUI = shade.object();
    }
    // The tick is added after the shade, so that it isn't covered by it.
    tile.tick = picture(object, "icon/tick", at(Anchor::BottomRight, {-12, 16}, {50, 50})).object();
    return tile;
}

void buildProfilePage(const MapScene& scene) {
    auto& profile = panelPage<NameChangerUIHandler>(scene, PAGE::NameEditPopUP, {730, 616});
    Object& panel = *profile.child;
    profile.TitleText = ribbonTitle(panel);
    InputField& field = inputField(panel, "Name", at({0, 208}, {400, 66}));
    picture(field.object(), "icon/edit", at(Anchor::Right, {-34, 0}, {34, 34}));
    field.characterLimit = NameLimit;
    // The new text isn't passed on; the component has to read it from the input field.
    field.onChanged = [&profile](const std::string&) { profile.OnEditStringChanged(); };
    field.onSubmit = calling(profile, &NameChangerUIHandler::OnEditNameCompleted);
    profile.inputField = field;
    profile.nameText = field.label;
    profile.hintText = bodyText(panel, at({0, 156}, {500, 28}), 20);
    profile.hintText->color = Theme::FaintInk;
    profile.chooseProfileText = bodyText(panel, at({0, 104}, {600, 40}), 28);
    Object& shelf = well(panel, at({0, -50}, {650, 256}));
    // The loop relies on AVTAR_FB being the last value and on the values running from 0 without
    // gaps. Each tile's index in avatars then equals its id.
    for (int id = 0; id <= static_cast<int>(AVTAR_ID::AVTAR_FB); ++id) {
        profile.avatars.push_back(avatarTile(shelf, static_cast<AVTAR_ID>(id)));
    }
    // Confirm reuses the field's submit action, so onSubmit has to be assigned before this point;
    // otherwise the button would get an empty function.
    profile.okButtonText =
        button(panel, "Confirm", Green, at(Anchor::Bottom, {0, 74}, WideButton), field.onSubmit).text;
}

}  // namespace

void buildSettings(const MapScene& scene) {
    buildSettingsPage(scene);
    buildProfilePage(scene);
}

}  // namespace zephrun
