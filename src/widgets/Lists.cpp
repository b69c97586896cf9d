/*
 * Builds wells, the lists and rows inside them, and a pair of tabs on top. Each tab carries both
 * its looks from the start, and an animator shows one of them according to the "State" parameter.
 * A click only reports the tab's number to the caller, who has to change the state.
 */
#include "widgets/Lists.h"

namespace zephrun {

namespace {

constexpr Vec2 TabSize{250, 58};
constexpr float RowGap = 8;
constexpr float RowInset = 16;

Text& tabLook(Object& tab, std::string_view face, std::string_view icon, float height) {
    // The centre lies half the height above the tab's bottom, so the 58 and 50 high looks share
    // one base line.
    Object& look = picture(tab, face, at(Anchor::Bottom, {0, height / 2}, {TabSize.x, height})).object();
    picture(look, icon, at(Anchor::Left, {38, -1}, {40, 40}));
    return label(look, at({22, -1}, {TabSize.x - 86, 40}), 27);
}

}  // namespace

Object& well(Object& parent, const Place& place) {
    return picture(parent, "ui/inset", place).object();
}

Object& darkWell(Object& parent, const Place& place) {
    Image& ground = picture(parent, "ui/rounded", place);
    ground.color = Theme::Ink;
    return ground.object();
}

ScrollList& listIn(Object& parent, std::string name) {
    ScrollList& list = scrollList(parent, at({0, 0}, parent.size() - Vec2(8, 10)), RowGap);
    list.object().name = std::move(name);
    return list;
}

Image& listRow(Object& content, std::string name, float height) {
    // The width is read once, when the row is made: a content 500 wide gives a row of 468.
    return box(content, std::move(name), sized({content.size().x - 2 * RowInset, height}))
        .add<Image>(sprite("ui/card"));
}

Tabs tabsOn(Object& well, const std::array<TabName, 2>& names, std::function<void(int)> click) {
    // Centred 28 above the edge and 58 high, the bar overlaps the well by 1.
    Object& bar = box(well, "Tabs", at(Anchor::Top, {0, TabSize.y / 2 - 1}, {0, TabSize.y}));
    Tabs result{bar.add<Animator>(), {}};
    std::array clips{Clip(), Clip()};
    for (int i = 0; i < 2; ++i) {
        // The centres fall at -131 and 131, which leaves a gap of 12 between the tabs.
        Object& tab = box(bar, names[i].name, at({(i - 0.5f) * (TabSize.x + 12), 0}, TabSize));
        tab.add<Button>([click, i] { click(i); }).sinks = false;
        Text& selected = tabLook(tab, "ui/tab-on", names[i].icon, TabSize.y);
        Text& unselected = tabLook(tab, "ui/tab-off", names[i].icon, TabSize.y - 8);
        unselected.color = Color::hex(0xf3e0c0);
        for (int state = 0; state < 2; ++state) {
            // The parent of each caption is its whole look, so the icon and face switch with it.
            // Clip 0 shows the raised look of tab 0 and the sunken look of tab 1; clip 1 does the
            // reverse.
            clips[state].show(*selected.object().parent(), state == i).show(*unselected.object().parent(), state != i);
        }
        result.tabs[i] = {tab, selected, unselected};
    }
    result.animator.when("State", 0, clips[0]).when("State", 1, clips[1]);
    return result;
}

}  // namespace zephrun
