#pragma once

#include "platform/ui/RichText.h"

namespace platform {

/// A text broken into lines, shrunk and cut to fit a rectangle. Internal to the runtime.
struct TextLayout {
    struct Placed {
        TextItem item;
        /// On the baseline, at the item's left.
        Vec2 pen;
        float width;
    };

    TextLayout(std::string text, TextStyle style, Rect frame);

    /// What it was made from.
    std::string text;
    TextStyle style;
    Rect frame;

    std::vector<Placed> placed;
    /// Where in `placed` each line begins.
    std::vector<size_t> lineStarts;
    Vec2 size{0};
    bool cut = false;

    /// An icon's height as a share of the font size.
    static constexpr float IconHeight = 1.1f;
};

}  // namespace platform
