#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Drawable.h"

namespace platform {

class FontFace;
struct TextLayout;

using Font = std::shared_ptr<FontFace>;
/// A font file among the built-in resources, such as "fonts/LeagueSpartan-Bold.otf".
Font loadFont(const std::string& resource);

/// A word that a text shows as a picture wherever it stands, also in the middle of other characters.
struct InlineIcon {
    std::string word;
    Sprite picture;
    bool operator==(const InlineIcon&) const = default;
};

/// All that decides where a text's letters go.
struct TextStyle {
    Font font;
    float size = 28;
    Vec2 align = Anchor::Center;
    bool wrap = true;
    /// Wrapped lines are made about as long as each other, rather than filled one by one.
    bool balance = false;
    /// A text too large for its rectangle shrinks down to this share of its size; then it is cut with an ellipsis.
    float minScale = 0.55f;
    float lineSpacing = 1.15f;
    /// What a <size=N> tag's number is multiplied by.
    float sizeTagScale = 1;
    std::vector<InlineIcon> icons;

    bool operator==(const TextStyle&) const = default;
};

/// Text in its object's rectangle (a side of length 0 sets no limit). It understands line breaks and the tags
/// <color=red>, <color=#RRGGBB>, <size=N>, <a href=address> and <b>.
class Text : public Graphic {
public:
    /// Wraps outside text, such as a player's name, so that it shows as it is: no tags, no icons, no line breaks.
    static std::string literal(std::string_view text);

    explicit Text(std::string text = {}, TextStyle textStyle = {});
    ~Text() override;

    TextStyle style;
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
    /// Draws the outline once more this far below, as a lip.
    float shadowDrop = 0;
    /// Multiplies the letters' colour from top to bottom.
    std::optional<Gradient> gradient;
    Color linkColor = Color::hex(0x2a7de1);

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }
    /// The text without its tags; icons stand as their words.
    std::string plainText() const;
    /// The room that the letters take as they are laid out now.
    Vec2 contentSize() const;
    /// True when the text was cut to fit.
    bool isCut() const;
    /// The plain text of each line as it is laid out now.
    std::vector<std::string> lines() const;

    void draw(Painter& painter) override;

private:
    const TextLayout& layout() const;

    std::string text_;
    mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace platform
