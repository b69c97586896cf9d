/*
 * Builds the controls of the screens from a few small pieces. Most widgets start as a placed child
 * from box, get an image, text or layout from the helpers, and are then combined into buttons,
 * bars, portraits and fields. Sizes of text, icons and margins are derived from the size of the
 * control at the moment it is built, so a later resize does not recompute them. The endless
 * motions hand a start function to keepMoving, which ties them to the object's being enabled.
 */
#include "widgets/Widgets.h"

#include <fmt/core.h>

#include "platform/motion/TweenAnimation.h"

namespace zephrun {

namespace {

struct ButtonLook {
    const char* name;
    Color outline;
};

// Indexed by ButtonColor, so the rows must stay in the order of that enum. The name also completes
// the sprite names "ui/button-" and "ui/round-".
constexpr ButtonLook ButtonLooks[] = {{"green", Color::hex(0x22600f)},
                                      {"blue", Color::hex(0x124a86)},
                                      {"red", Color::hex(0x7d1712)},
                                      {"gold", Color::hex(0x864a05)},
                                      {"grey", Color::hex(0x484d55)}};

// The start function builds the tween afresh and first puts the object in its starting pose;
// otherwise a motion begun again would set out from wherever the last one stopped.
void keepMoving(Object& object, TweenAnimation::Start start) {
    object.add<TweenAnimation>().add("idle", std::move(start), TweenAnimation::Play::WhileEnabled);
}

// The tween's duration covers one way only, so a full swing takes twice as long.
Tween backAndForth(const Tween& tween) {
    return tween.ease(Ease::InOutSine).loop(Tween::Forever, Tween::Loop::Yoyo).unscaled();
}

}  // namespace

Font Theme::bodyFont() {
    return loadFont("fonts/LeagueSpartan-Bold.otf");
}

Font Theme::headingFont() {
    return loadFont("fonts/LeagueSpartan-ExtraBold.otf");
}

Object& box(Object& parent, std::string name, const Place& place) {
    Object& object = parent.addChild(std::move(name)).place(place.anchor, place.offset, place.size);
    // Between stretched anchors the size is a difference from the parent's, which is why filling
    // has a negative one: filling(4) inside the 34 wide badge leaves 26.
    return place.fillsParent ? object.setAnchors(Anchor::BottomLeft, Anchor::TopRight) : object;
}

Canvas& screenCanvas(Object& parent, std::string name, int order) {
    return parent.addChild(std::move(name)).add<Canvas>(order);
}

Backdrop& dimmer(Object& parent, Color color) {
    return parent.addChild("Dimmer").coverScreen().add<Backdrop>(color);
}

Image& picture(Object& parent, std::string_view spriteName, const Place& place) {
    return box(parent, std::string(spriteName), place).add<Image>(sprite(spriteName));
}

Image& emptyPicture(Object& parent, const Place& place) {
    return box(parent, "Picture", place).add<Image>();
}

Layout& row(Object& parent, const Place& place, float spacing) {
    return box(parent, "Row", place).add<Layout>(Layout::Direction::Row, spacing);
}

Layout& column(Object& parent, const Place& place, float spacing) {
    return box(parent, "Column", place).add<Layout>(Layout::Direction::Column, spacing);
}

Text& label(Object& parent, const Place& place, float size, std::string text, Vec2 align) {
    const TextStyle style{.font = Theme::headingFont(), .size = size, .align = align, .wrap = false};
    Text& result = box(parent, "Label", place).add<Text>(std::move(text), style);
    // Outline and shadow grow with the letters: size 20 gives an outline of 2.2 and a drop of 1.2.
    result.outlineWidth = 1 + size * 0.06f;
    result.outlineColor = Theme::Outline;
    result.shadowDrop = size * 0.06f;
    return result;
}

Text& bodyText(Object& parent, const Place& place, float size, std::string text, Vec2 align) {
    const TextStyle style{.font = Theme::bodyFont(), .size = size, .align = align};
    Text& result = box(parent, "Text", place).add<Text>(std::move(text), style);
    result.color = Theme::Ink;
    return result;
}

Text& withIcons(Text& text) {
    text.style.icons = {
        {"Coins", sprite("icon/coin")}, {"Energies", sprite("icon/energy")}, {"star", sprite("icon/star")}};
    return text;
}

Object& popupPanel(Object& parent, Vec2 size, Vec2 offset) {
    Image& panel = picture(parent, "ui/panel", at(offset, size));
    panel.blocksPointer = true;
    return panel.object();
}

Text& ribbonTitle(Object& panel, std::string text) {
    // A panel 600 wide gets a ribbon of 432. The limits take over below about 472 and above about
    // 722.
    const float width = glm::clamp(panel.size().x * 0.72f, 340.0f, 520.0f);
    Object& ribbon = picture(panel, "ui/ribbon", at(Anchor::Top, {0, -6}, {width, 88})).object();
    return label(ribbon, at({0, 8}, {width - 130, 54}), 36, std::move(text));
}

Button& closeButton(Object& panel, std::function<void()> click) {
    return roundButton(panel, "Close", Red, "icon/close", at(Anchor::TopRight, {-18, -18}, {62, 62}), std::move(click))
        .button;
}

TextButton button(Object& parent, std::string name, ButtonColor color, const Place& place,
                  std::function<void()> click) {
    // The name is copied here because it is moved into the label two statements later.
    Object& object = box(parent, name, place);
    Image& face = object.add<Image>(sprite(fmt::format("ui/button-{}", ButtonLooks[color].name)));
    // A button 80 high gets text of 35.2; the limits hold it at 18 below about 41 and at 40 above
    // about 91.
    Text& text = label(object, filling(), glm::clamp(object.size().y * 0.44f, 18.0f, 40.0f), std::move(name));
    // The lower lip is no part of the face.
    text.object().stretch(14, 10, 14, 3);
    // Replaces the common outline that label has just set with one that suits the face.
    text.outlineColor = ButtonLooks[color].outline;
    return {object, object.add<Button>(std::move(click)), face, text};
}

Color outlineOf(ButtonColor color) {
    return ButtonLooks[color].outline;
}

IconButton roundButton(Object& parent, std::string name, ButtonColor color, std::string_view icon, const Place& place,
                       std::function<void()> click) {
    Object& object = box(parent, std::move(name), place);
    Image& face = object.add<Image>(sprite(fmt::format("ui/round-{}", ButtonLooks[color].name)));
    // The icon takes 56 percent of the button and sits slightly above its centre: on a button of
    // 62 that is about 34.7, raised by about 2.5.
    Image& symbol = picture(object, icon, at({0, object.size().y * 0.04f}, object.size() * 0.56f));
    return {object, object.add<Button>(std::move(click)), face, symbol};
}

Image& portrait(Object& parent, const Place& place) {
    Object& holder = box(parent, "Portrait", place);
    // The inset of 6 percent keeps the face within the frame's border, which is scaled by the same
    // width: at 96 the inset is 5.76 and the border scale 1.
    Image& face = picture(holder, "avatar/default", filling(holder.size().x * 0.06f));
    face.fit = Image::Fit::Cover;
    picture(holder, "ui/frame", filling()).borderScale = holder.size().x / 96;
    return face;
}

Text& badge(Object& parent, Vec2 offset) {
    Object& dot = picture(parent, "ui/badge", at(Anchor::TopRight, offset, {34, 34})).object();
    Text& count = label(dot, filling(4), 20);
    // Must follow label, which sets the dark outline of ordinary text.
    count.outlineColor = ButtonLooks[Red].outline;
    return count;
}

Image& progressBar(Object& parent, const Place& place, Color color) {
    Object& frame = picture(parent, "ui/bar-back", place).object();
    // A frame 20 high leaves a margin of 3.2; from 25 upwards the margin stays at 4, so thin bars
    // keep a visible fill.
    Image& fill = picture(frame, "ui/bar-fill", filling(std::min(4.0f, frame.size().y * 0.16f)));
    fill.color = color;
    fill.fill = Image::Fill::FromLeft;
    return fill;
}

ScrollList& scrollList(Object& parent, const Place& place, float spacing, ScrollList::Axis axis) {
    const bool vertical = axis == ScrollList::Axis::Vertical;
    const Vec2 edge = vertical ? Anchor::Top : Anchor::Left;
    auto& list = box(parent, "List", place).add<ScrollList>();
    list.axis = axis;
    // The line-up starts as large as the list and then fits its content.
    Layout& lineUp = (vertical ? column : row)(list.object(), at(edge, {0, 0}, list.object().size()), spacing);
    lineUp.fitContent = true;
    lineUp.padding = Vec2(spacing);
    // With the pivot on the starting edge, added children extend the content downwards or to the
    // right while its first child stays in place.
    list.content = lineUp.object().setPivot(edge);
    return list;
}

InputField& inputField(Object& parent, std::string name, const Place& place, std::string placeholder) {
    Object& object = box(parent, std::move(name), place);
    object.add<Image>(sprite("ui/field"));
    // Placeholder and typed text come from the same helper, so they have the same size and margins
    // and one replaces the other without a jump. Wrapping, which bodyText leaves on, is switched
    // off for a single line.
    const auto line = [&object](std::string text) -> Text& {
        Text& result = bodyText(object, filling(), object.size().y * 0.46f, std::move(text), Anchor::Left);
        result.object().stretch(18, 4, 18, 4);
        result.style.wrap = false;
        return result;
    };
    auto& field = object.add<InputField>();
    field.placeholder = line(std::move(placeholder));
    field.placeholder->color = Theme::FaintInk.withAlpha(0.7f);
    field.label = line({});
    return field;
}

void keepSpinning(Object& object, Seconds turn) {
    keepMoving(object, [&object, turn] {
        object.setRotation(0);
        // The negative angle turns clockwise, and linear easing hides the seam between one turn
        // and the next.
        return rotateTo(object, -360, turn).ease(Ease::Linear).loop().unscaled();
    });
}

void keepPulsing(Object& object, float scale, Seconds beat) {
    keepMoving(object, [&object, scale, beat] {
        // The pulse runs between 1 and the given scale, so an object that rests at another scale
        // loses it.
        object.setScale(1);
        return backAndForth(scaleTo(object, scale, beat));
    });
}

void keepBobbing(Object& object, Vec2 reach, Seconds beat) {
    // The rest position is taken when keepBobbing is called, not at each start. Place the object
    // first; a later move is undone when the motion starts again.
    keepMoving(object, [&object, rest = object.anchoredPosition(), reach, beat] {
        object.setAnchoredPosition(rest);
        return backAndForth(slideTo(object, rest + reach, beat));
    });
}

Image& spinner(Object& parent, const Place& place) {
    Image& ring = picture(parent, "ui/spinner", place);
    keepSpinning(ring.object(), 1s);
    return ring;
}

Image& rays(Object& parent, const Place& place, Color color) {
    Image& beams = picture(parent, "ui/rays", place);
    beams.color = color;
    keepSpinning(beams.object(), 16s);
    return beams;
}

}  // namespace zephrun
