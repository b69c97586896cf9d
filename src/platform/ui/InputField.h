#pragma once

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace platform {

class Text;

/// One line of typed text. A tap gives it the keyboard; Return, a tap elsewhere or hiding it ends the editing,
/// and Tab moves on to `next`.
class InputField : public Control {
public:
    /// The field that has the keyboard, or none.
    static InputField* focused();

    /// Shows the text; left-aligned on a child.
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    Ref<InputField> next;
    /// In characters.
    size_t characterLimit = 64;
    /// Shows dots.
    bool secret = false;
    std::function<void(const std::string&)> onChanged;
    std::function<void(const std::string&)> onEndEdit;
    /// Return was pressed.
    std::function<void()> onSubmit;

    const std::string& text() const { return text_; }
    /// Neither cuts to the limit nor calls onChanged.
    void setText(std::string text);
    void focus();
    void endEditing();

    void pointerDown() override { focus(); }

protected:
    void onStep() override;
    void onDisable() override;

private:
    void type(const std::string& typed);
    void show();
    void blinkCaret();

    std::string text_;
    Ref<Object> caret_;
};

}  // namespace platform
