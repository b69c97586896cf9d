#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/draw/Picture.h"

namespace platform {

/// One font. Its measures are shares of the font size and the same at every size, so that a text breaks into the same
/// lines in any window. Internal to the runtime.
class FontFace {
public:
    struct Glyph {
        Picture picture;
        /// Around the pen on the baseline.
        Rect rect;
    };

    explicit FontFace(std::string fileBytes);
    ~FontFace();

    float capHeight() const { return capHeight_; }
    /// The letter itself, or "?" when the font lacks it.
    char32_t shownAs(char32_t letter) const;
    float advance(char32_t letter);
    float kerning(char32_t left, char32_t right) const;
    /// Drawn `pixels` high; with an outline in pixels, the letter's rim.
    const Glyph& glyph(char32_t letter, int pixels, int outline);

private:
    struct Handles;

    Glyph render(char32_t letter, int pixels, int outline);

    std::string bytes_;
    std::unique_ptr<Handles> handles_;
    float capHeight_ = 0;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace platform
