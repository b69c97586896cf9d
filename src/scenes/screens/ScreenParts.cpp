/*
 * Starts the building of all the screens and holds the helpers they share. The row helpers use one
 * margin and one button size, so that picture, text and button never overlap in a row that is wide
 * enough.
 */
#include "scenes/screens/ScreenParts.h"

namespace zephrun {

namespace {

constexpr Vec2 RowButtonSize{190, 64};
constexpr float RowMargin = 14;

}  // namespace

void buildScreens(const MapScene& scene) {
    buildOffers(scene);
    buildGifts(scene);
    buildInvitations(scene);
    buildLeaderboards(scene);
    buildLuckyWheel(scene);
    buildSettings(scene);
    buildNews(scene);
    buildRewardOverlays();
}

Object& tuckAway(Object& object) {
    // Whoever shows the object has to undo both: activating it alone leaves it at scale zero.
    object.setScale(0);
    object.setActive(false);
    return object;
}

Object& shining(Object& parent, std::string_view icon, Vec2 offset, float size) {
    Object& holder = box(parent, "Prize", at(offset, Vec2(size)));
    rays(holder, sized(Vec2(size * 1.9f)), Color::hex(0xffc21f));
    keepPulsing(picture(holder, icon, filling()).object(), 1.05f, 0.9s);
    return holder;
}

Text& withIcon(Text& text, std::string word, std::string_view icon) {
    text.style.icons.push_back({std::move(word), sprite(icon)});
    return text;
}

TextButton rowButton(Object& row, std::string name, ButtonColor color, std::function<void()> click) {
    const Place place = at(Anchor::Right, {-RowMargin - RowButtonSize.x / 2, 0}, RowButtonSize);
    return button(row, std::move(name), color, place, std::move(click));
}

Place rowPicture(const Object& row) {
    const float side = row.size().y - 20;
    return at(Anchor::Left, {RowMargin + side / 2, 2}, Vec2(side));
}

Place rowText(const Object& row, float y, float height) {
    // The row must already have its size. At 690 by 86 the picture is 66 wide, so the text starts
    // at 94 and is 378 wide. It ends 218 from the right, 14 before the button.
    const float left = 2 * RowMargin + rowPicture(row).size.x;
    const float width = row.size().x - left - RowButtonSize.x - 2 * RowMargin;
    return at(Anchor::Left, {left + width / 2, y}, {width, height});
}

}  // namespace zephrun
