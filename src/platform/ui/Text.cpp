/*
 * Shows tagged text: TextLayout parses, wraps and places the letters, and this code keeps that
 * result and paints it. What depends on the laid-out text goes through layout(), which rebuilds
 * only when text, style or rectangle has changed, so setters need not announce a change. draw
 * makes two passes, rims first and then letters, icons and link lines.
 */
#include "platform/ui/Text.h"

#include "platform/data/Encoding.h"
#include "platform/draw/Painter.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/TextLayout.h"

namespace platform {

namespace {

/// Letters are drawn at a few sizes only, each somewhat above what the screen needs, which keeps them sharp between
/// pixels and spares the atlas while a popup grows.
int rasterSize(float pixels) {
    // A need of 30 pixels asks for 39 and gets 42; needs above about 117 get 210.
    for (const int size : {16, 22, 30, 42, 58, 80, 110, 152}) {
        if (static_cast<float>(size) >= pixels * 1.3f) return size;
    }
    return 210;
}

void drawLetter(Painter& painter, FontFace& font, const TextLayout::Placed& placed, Vec2 shift, float outline,
                const Gradient& colors, Look look) {
    const float size = placed.item.size;
    const int pixels = rasterSize(size * painter.pixelScale());
    // The outline as a share of the letter, at most half, turned into raster pixels; a thin one
    // still gets one pixel below, since 0 stands for no outline.
    const float rim = std::min(outline / size, 0.5f) * static_cast<float>(pixels);
    const auto& [picture, shape] =
        font.glyph(placed.item.letter, pixels, outline > 0 ? std::max(1, static_cast<int>(rim + 0.5f)) : 0);
    const auto corner = [&, &shape = shape](Vec2 fraction) {
        const Vec2 point = shape.at(fraction);
        // Height 0 is the baseline, so what hangs below it takes the bottom colour and what rises
        // above the capitals the top one.
        const Color color = mix(colors.bottom, colors.top, glm::clamp(point.y / font.capHeight(), 0.0f, 1.0f));
        return Painter::Corner{placed.pen + shift + point * size, color, fraction};
    };
    painter.quad(
        picture,
        {corner(Anchor::BottomLeft), corner(Anchor::BottomRight), corner(Anchor::TopRight), corner(Anchor::TopLeft)},
        shape.size().x * size, look);
}

}  // namespace

Text::Text(std::string text, TextStyle textStyle) : style(std::move(textStyle)), text_(std::move(text)) {}

// Stands here because unique_ptr needs the whole of TextLayout to delete it, and the header only
// declares it.
Text::~Text() = default;

const TextLayout& Text::layout() const {
    if (!layout_ || layout_->text != text_ || layout_->frame != object().rect() || layout_->style != style) {
        layout_ = std::make_unique<TextLayout>(text_, style, object().rect());
    }
    return *layout_;
}

std::string Text::plainText() const {
    std::string plain;
    // Parsed afresh rather than read from the layout, so a cut text still comes back whole.
    for (const TextItem& item : parseRichText(text_, style)) {
        plain += item.icon >= 0 ? style.icons[item.icon].word : encodeUtf8({&item.letter, 1});
    }
    return plain;
}

Vec2 Text::contentSize() const {
    return layout().size;
}

bool Text::isCut() const {
    return layout().cut;
}

std::vector<std::string> Text::lines() const {
    const TextLayout& laidOut = layout();
    std::vector<std::string> result;
    for (size_t line = 0; line < laidOut.lineStarts.size(); ++line) {
        // With line starts 0 and 5 and nine items placed, the lines take items 0 to 4 and 5 to 8.
        const size_t end = line + 1 < laidOut.lineStarts.size() ? laidOut.lineStarts[line + 1] : laidOut.placed.size();
        std::string& plain = result.emplace_back();
        for (size_t i = laidOut.lineStarts[line]; i < end; ++i) {
            const TextItem& item = laidOut.placed[i].item;
            plain += item.icon >= 0 ? style.icons[item.icon].word : encodeUtf8({&item.letter, 1});
        }
    }
    return result;
}

void Text::draw(Painter& painter) {
    if (text_.empty() || color.a <= 0) return;
    // Without a font the layout places nothing, so neither loop below reaches *style.font.
    const auto& letters = layout().placed;
    const Look look = grey ? Look::Grey : Look::Normal;

    // Rims overlap, so they fade faster than the letters to seem to fade alike.
    const Color rim = outlineColor.withAlpha(outlineColor.a * color.a * color.a);
    // Rims go down before the letters, or the rim of one letter would cover its neighbour's ink.
    for (const auto& placed : letters) {
        if (outlineWidth <= 0 || placed.item.letter <= U' ') continue;
        if (shadowDrop > 0) drawLetter(painter, *style.font, placed, {0, -shadowDrop}, outlineWidth, {rim, rim}, look);
        drawLetter(painter, *style.font, placed, {0, 0}, outlineWidth, {rim, rim}, look);
    }

    for (const auto& placed : letters) {
        const TextItem& item = placed.item;
        const Color ink = item.link    ? linkColor.withAlpha(color.a)
                          : item.color ? item.color->withAlpha(item.color->a * color.a)
                                       : color;
        if (item.icon >= 0) {
            const Picture& icon = *style.icons[item.icon].picture;
            const Vec2 center = placed.pen + Vec2(placed.width, style.font->capHeight() * item.size) / 2.0f;
            // A 64 by 32 picture at size 20 comes out 44 by 22.
            const Vec2 half = icon.size() / icon.size().y * item.size * TextLayout::IconHeight / 2.0f;
            painter.picture(icon, {center - half, center + half}, Colors::White.withAlpha(color.a), look);
        } else if (item.letter > U' ') {
            // A colour tag overrides the gradient; a link without one is still tinted by it.
            const Gradient blend =
                gradient && !item.color ? Gradient{gradient->top * ink, gradient->bottom * ink} : Gradient{ink, ink};
            drawLetter(painter, *style.font, placed, {0, 0}, 0, blend, look);
        }
        if (item.link) {
            painter.fill({placed.pen - Vec2(0, 0.18f * item.size), placed.pen + Vec2(placed.width, -0.11f * item.size)},
                         ink);
        }
    }
}

}  // namespace platform
