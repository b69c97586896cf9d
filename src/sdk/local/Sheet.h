#pragma once

#include "widgets/Widgets.h"

namespace zephrun::sdk {

/// Something of the system that covers the game in every scene, and takes the pointer and the back key from it.
class Sheet : public Component {
public:
    /// The system's own colours, which set it apart from the game.
    static constexpr Color Ink = Color::hex(0x24344d), FaintInk = Color::hex(0x6c7a90), Well = Color::hex(0xe9eef6);

    /// An empty one above those that are open. The back key runs `back`.
    static Sheet& open(std::string name, std::function<void(Sheet&)> back);

    /// Dims the game and adds a white card with a title, and a line that says what kind of service this is.
    Object& card(Vec2 size, const std::string& title, const std::string& note = {});
    void close() { object().destroy(); }

protected:
    void onStep() override;

private:
    static inline std::vector<Ref<Sheet>> open_;

    std::function<void(Sheet&)> back_;
};

/// Wrapping text in the system's colours.
Text& sheetText(Object& parent, const Place& place, float size, std::string text, Vec2 align = Anchor::Center);
/// A tinted rounded box.
Object& sheetBox(Object& parent, const Place& place, Color color = Sheet::Well);
/// A button along the bottom of a card, which reads as its name does in the player's language. `side` is -1 for the
/// left of two, 1 for the right, and 0 for the only one.
TextButton sheetButton(Object& card, const std::string& name, ButtonColor color, int side, std::function<void()> click);

}  // namespace zephrun::sdk
