/*
 * Gives the keyboard to one field at a time, held in `editing`. In each step that field applies
 * the typed letters, refreshes its label through `setText` and moves its caret, then looks at Tab
 * and Return. Every way of losing the keyboard goes through `endEditing`, which reports the text.
 */
#include "platform/ui/InputField.h"

#include "platform/data/Encoding.h"
#include "platform/input/Input.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

Ref<InputField> editing;

}

InputField* InputField::focused() {
    return editing;
}

void InputField::setText(std::string text) {
    text_ = std::move(text);
    show();
}

void InputField::focus() {
    if (editing == this) return;
    if (editing) editing->endEditing();
    editing = this;
}

void InputField::endEditing() {
    if (editing != this) return;
    // Cleared before the handler runs, so a handler that hides this field does not end the editing
    // twice.
    editing = nullptr;
    if (caret_) caret_->setActive(false);
    if (const auto call = onEndEdit) call(text_);
}

void InputField::onDisable() {
    endEditing();
}

void InputField::type(const std::string& typed) {
    // Edited as whole characters, so Backspace removes an "é" and not one of its two bytes.
    std::u32string letters = decodeUtf8(text_);
    if (Input::struck(Key::Backspace) && !letters.empty()) letters.pop_back();
    for (const char32_t letter : decodeUtf8(typed)) {
        // A text that `setText` made longer than the limit is not cut, but takes no more letters.
        if (letter >= U' ' && letters.size() < characterLimit) letters += letter;
    }
    if (std::string changed = encodeUtf8(letters); changed != text_) {
        setText(std::move(changed));
        if (const auto call = onChanged) call(text_);
    }
}

void InputField::show() {
    // `literal` keeps typed tags from being read as markup. A secret shows one dot for each
    // character.
    if (label)
        label->setText(Text::literal(secret ? encodeUtf8(std::u32string(decodeUtf8(text_).size(), U'•')) : text_));
    if (placeholder) placeholder->object().setActive(text_.empty());
}

void InputField::blinkCaret() {
    if (!label) return;
    if (!caret_) {
        caret_ = label->object().addChild("Caret");
        // A `Backdrop` blocks the pointer from its construction, and the caret must not take the
        // field's taps.
        caret_->add<Backdrop>(label->color).blocksPointer = false;
    }
    const float align = label->style.align.x;
    // The text ends `1 - align` of its width past the anchor: for 80 units that is 80 when
    // left-aligned, 40 when centred and 0 when right-aligned, plus a gap of 3.
    caret_->place({align, 0.5f}, {label->contentSize().x * (1 - align) + 3, 0}, {2.5f, label->style.size});
    caret_->setActive(std::fmod(Time::realNow(), 1.0) < 0.6);
}

void InputField::onStep() {
    if (editing != this) return;
    type(Input::typed());
    blinkCaret();
    if (Input::struck(Key::Tab) && next) {
        // Taken, so that `next` does not act on the same Tab if it steps later in this frame.
        Input::consume(Key::Tab);
        next->focus();
    } else if (Input::struck(Key::Return)) {
        Input::consume(Key::Return);
        // Comes first, so `onEndEdit` precedes `onSubmit`, which finds the field without the
        // keyboard.
        endEditing();
        if (const auto call = onSubmit) call();
    }
}

}  // namespace platform
