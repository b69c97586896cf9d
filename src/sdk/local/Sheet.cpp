/*
 * Stacks system windows over the game and builds their parts. The shared list open_ keeps them in
 * order of opening, and the last one that is live answers the back key. Closing destroys only the
 * object; its entry is swept out by a later open or press of the key.
 */
#include "sdk/local/Sheet.h"

#include "platform/input/Input.h"
#include "platform/motion/Tween.h"
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

Sheet& Sheet::open(std::string name, std::function<void(Sheet&)> back) {
    std::erase_if(open_, [](const Ref<Sheet>& sheet) { return !sheet; });
    // The first sheet gets CanvasOrder::System, one opened over it System + 1. The sweep above
    // must come first, as the last entry is dereferenced here.
    const int order = open_.empty() ? CanvasOrder::System : open_.back()->object().get<Canvas>()->sortingOrder + 1;
    Object& canvas = screenCanvas(Object::root(), std::move(name), order).object();
    canvas.keepAcrossScenes();
    auto& sheet = canvas.add<Sheet>();
    sheet.back_ = std::move(back);
    open_.push_back(sheet);
    return sheet;
}

Object& Sheet::card(Vec2 size, const std::string& title, const std::string& note) {
    dimmer(object());
    Object& card = box(object(), "Card", sized(size));
    // A shadow, 8 units larger than the card and 6 lower. It is added before the white face so
    // that it lies beneath.
    sheetBox(card, at({0, -6}, size + 8.0f), Colors::Black.withAlpha(0.25f));
    sheetBox(card, filling(), Colors::White);
    sheetText(card, at(Anchor::Top, {0, -50}, {size.x - 120, 48}), 36, title).style.font = Theme::headingFont();
    sheetText(card, at(Anchor::Top, {0, -88}, {size.x - 60, 26}), 20, note).color = FaintInk;
    card.setScale(0.9f);
    // Unscaled, so the card still pops up while the game's time stands.
    scaleTo(card, 1, 0.15s).ease(Ease::OutBack).unscaled();
    return card;
}

void Sheet::onStep() {
    if (!Input::struck(Key::Back)) return;
    // Drops sheets that are closed but not yet gone; one of them at the end of the list would keep
    // the sheet below from answering.
    std::erase_if(open_, [](const Ref<Sheet>& sheet) { return !sheet || !sheet->isLive(); });
    if (open_.back() != this) return;
    // Consumed before the handler runs, so that one press does not also reach a lower sheet or the
    // game.
    Input::consume(Key::Back);
    back_(*this);
}

Text& sheetText(Object& parent, const Place& place, float size, std::string text, Vec2 align) {
    Text& result = bodyText(parent, place, size, std::move(text), align);
    result.color = Sheet::Ink;
    return result;
}

Object& sheetBox(Object& parent, const Place& place, Color color) {
    Image& face = picture(parent, "ui/rounded", place);
    face.color = color;
    return face.object();
}

TextButton sheetButton(Object& card, const std::string& name, ButtonColor color, int side,
                       std::function<void()> click) {
    // Sides -1 and 1 put the centres at -120 and 120; with a width of 216 that leaves a gap of 24.
    const TextButton result =
        button(card, name, color, at(Anchor::Bottom, {side * 120, 60}, {216, 68}), std::move(click));
    result.text.setText(translated(name));
    return result;
}

}  // namespace zephrun::sdk
