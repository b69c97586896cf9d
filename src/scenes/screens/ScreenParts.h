#pragma once

#include "core/mainscreen/PAGE.h"
#include "scenes/map/MapScene.h"
#include "widgets/Lists.h"

namespace zephrun {

void buildOffers(const MapScene& scene);
void buildGifts(const MapScene& scene);
void buildInvitations(const MapScene& scene);
void buildLeaderboards(const MapScene& scene);
void buildRewardOverlays();
void buildLuckyWheel(const MapScene& scene);
void buildSettings(const MapScene& scene);
void buildNews(const MapScene& scene);

inline constexpr Vec2 ListPanelSize{800, 616};
inline constexpr Vec2 WideButton{250, 76};

/// A button's action: a method of the component.
template <class T, class Base>
std::function<void()> calling(T& component, void (Base::*method)()) {
    return [&component, method] { (component.*method)(); };
}

/// A page's component, on a page of its own.
template <class T>
T& addPage(const MapScene& scene, PAGE page) {
    T& component = scene.addPage(page).add<T>();
    component.page = page;
    return component;
}

/// A page with a panel and a close button.
template <class T>
T& panelPage(const MapScene& scene, PAGE page, Vec2 size) {
    T& popup = addPage<T>(scene, page);
    popup.child = popupPanel(popup.object(), size);
    popup.child->setScale(0);
    closeButton(*popup.child, calling(popup, &T::close));
    return popup;
}

/// Hides the object at a scale of nothing, from where it pops in.
Object& tuckAway(Object& object);
/// A reward's picture in front of turning rays; gives what holds them both.
Object& shining(Object& parent, std::string_view icon, Vec2 offset, float size);
/// Shows the word as an icon.
Text& withIcon(Text& text, std::string word, std::string_view icon);
/// A button at the right end of a list's row.
TextButton rowButton(Object& row, std::string name, ButtonColor color, std::function<void()> click);
/// Where a row's picture goes, and the text beside it, which leaves room for the row's button.
Place rowPicture(const Object& row);
Place rowText(const Object& row, float y, float height);

}  // namespace zephrun
