#pragma once

#include <functional>
#include <string>

#include "platform/motion/ParticleSystem.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "widgets/Theme.h"

/// The pieces that every screen is made of. Each function adds a child to `parent`.
namespace zephrun {

/// Where a widget goes: its centre lies at `offset` from the parent's `anchor`.
struct Place {
    Vec2 anchor = Anchor::Center;
    Vec2 offset{0};
    Vec2 size{0};
    bool fillsParent = false;
};
/// From the parent's centre.
inline Place at(Vec2 offset, Vec2 size) {
    return {Anchor::Center, offset, size};
}
inline Place at(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, offset, size};
}
/// For a child of a row, column or list.
inline Place sized(Vec2 size) {
    return {Anchor::Center, Vec2(0), size};
}
/// The parent's whole rectangle, less a margin.
inline Place filling(float margin = 0) {
    return {Anchor::Center, Vec2(0), Vec2(-2 * margin), true};
}

/// An empty rectangle.
Object& box(Object& parent, std::string name, const Place& place = filling());
/// A canvas over the whole screen, at one of the CanvasOrder values.
Canvas& screenCanvas(Object& parent, std::string name, int order);
/// Dims and blocks all below it.
Backdrop& dimmer(Object& parent, Color color = Theme::Dim);
Image& picture(Object& parent, std::string_view spriteName, const Place& place);
/// For a picture that the game sets later.
Image& emptyPicture(Object& parent, const Place& place);
Layout& row(Object& parent, const Place& place, float spacing);
Layout& column(Object& parent, const Place& place, float spacing);

/// Bold white text with a dark outline, on one line that shrinks to fit.
Text& label(Object& parent, const Place& place, float size, std::string text = {}, Vec2 align = Anchor::Center);
/// Brown text for cream panels, which wraps.
Text& bodyText(Object& parent, const Place& place, float size = 26, std::string text = {}, Vec2 align = Anchor::Center);
/// Shows the words "Coins", "Energies" and "star" as their icons.
Text& withIcons(Text& text);

/// The cream panel of a popup, in the middle of the screen. It blocks the pointer.
Object& popupPanel(Object& parent, Vec2 size, Vec2 offset = {0, -12});
/// A ribbon across the panel's top edge.
Text& ribbonTitle(Object& panel, std::string text = {});
/// A round red button on the panel's top right corner, named "Close".
Button& closeButton(Object& panel, std::function<void()> click);

struct TextButton {
    Object& object;
    Button& button;
    Image& face;
    Text& text;
};
/// `name` is the control's name for the driver, and its text until the game sets another.
TextButton button(Object& parent, std::string name, ButtonColor color, const Place& place, std::function<void()> click);

/// The outline of the text on a button of that colour.
Color outlineOf(ButtonColor color);

struct IconButton {
    Object& object;
    Button& button;
    Image& face;
    Image& icon;
};
IconButton roundButton(Object& parent, std::string name, ButtonColor color, std::string_view icon, const Place& place,
                       std::function<void()> click);

/// A framed portrait; gives the picture inside the frame.
Image& portrait(Object& parent, const Place& place);
/// A red dot on the parent's top right corner; gives its number, whose object's parent is the dot.
Text& badge(Object& parent, Vec2 offset = {-8, -8});
/// Gives the fill, whose object's parent is the frame.
Image& progressBar(Object& parent, const Place& place, Color color = Theme::Good);
/// A list whose `content` lines up its children.
ScrollList& scrollList(Object& parent, const Place& place, float spacing,
                       ScrollList::Axis axis = ScrollList::Axis::Vertical);
InputField& inputField(Object& parent, std::string name, const Place& place, std::string placeholder = {});

/// Keeps the object turning, breathing or bobbing while it shows, whatever the time scale.
void keepSpinning(Object& object, Seconds turn);
void keepPulsing(Object& object, float scale = 1.08f, Seconds beat = 0.6s);
void keepBobbing(Object& object, Vec2 reach, Seconds beat = 0.5s);
/// A turning ring for a wait.
Image& spinner(Object& parent, const Place& place);
/// Slowly turning rays to stand behind a reward.
Image& rays(Object& parent, const Place& place, Color color = Theme::Highlight);

}  // namespace zephrun
