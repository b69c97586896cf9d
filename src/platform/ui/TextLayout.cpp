#include "platform/ui/TextLayout.h"

#include <limits>

#include "platform/ui/FontFace.h"

namespace platform {

namespace {

struct Line {
    size_t begin, end;
    float width, fontSize;
};

/// Measures and breaks a text at its full size; shrinking the text is the same as widening its room.
class Breaker {
public:
    Breaker(std::vector<TextItem> items, const TextStyle& style) : items(std::move(items)), style_(style) { measure(); }

    void measure() {
        FontFace& font = *style_.font;
        widths.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            TextItem& item = items[i];
            if (item.icon >= 0) {
                constexpr float Gap = 0.16f;
                const Vec2 shape = style_.icons[item.icon].picture->size();
                widths.push_back(item.size * (TextLayout::IconHeight * shape.x / shape.y + Gap));
            } else if (item.letter == U'\n') {
                widths.push_back(0);
            } else {
                item.letter = font.shownAs(item.letter);
                widths.push_back(item.size * font.advance(item.letter));
                if (i > 0 && items[i - 1].letter > U' ')
                    widths[i - 1] += item.size * font.kerning(items[i - 1].letter, item.letter);
            }
        }
    }

    /// Breaks between words only, so that a word too long for the room makes the text shrink.
    void breakLines(float room) {
        lines.clear();
        for (size_t begin = 0; begin <= items.size();) {
            const size_t end = lineEnd(begin, room);
            Line line{begin, end, 0, end > begin ? 0 : style_.size};
            while (line.end > begin && items[line.end - 1].letter == U' ' && end < items.size()) --line.end;
            for (size_t i = begin; i < end; ++i) {
                if (i < line.end) line.width += widths[i];
                line.fontSize = std::max(line.fontSize, items[i].size);
            }
            lines.push_back(line);
            begin = end + 1;
        }
    }

    float heightOf(const Line& line) const { return line.fontSize * (lines.size() > 1 ? style_.lineSpacing : 1); }

    Vec2 size() const {
        Vec2 size(0);
        for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + heightOf(line)};
        return size;
    }

    bool fits(Vec2 room) {
        breakLines(room.x);
        return size().x <= room.x + 0.01f && size().y <= room.y + 0.01f;
    }

    /// Keeps as much as fits before three dots.
    void cutTo(Vec2 room) {
        const std::vector<TextItem> whole = items;
        const auto keep = [&](size_t count) {
            items.assign(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(count));
            TextItem dot = whole[count];
            dot.letter = U'.';
            dot.icon = -1;
            items.insert(items.end(), 3, dot);
            measure();
            return fits(room);
        };
        size_t fitting = 0;
        for (size_t tooMany = whole.size(); tooMany - fitting > 1;) {
            const size_t middle = (fitting + tooMany) / 2;
            (keep(middle) ? fitting : tooMany) = middle;
        }
        keep(fitting);
    }

    std::vector<TextItem> items;
    std::vector<float> widths;
    std::vector<Line> lines;

private:
    /// The index of the line break or blank that ends the line.
    size_t lineEnd(size_t begin, float room) const {
        std::optional<size_t> lastBlank;
        float width = 0;
        size_t i = begin;
        for (; i < items.size() && items[i].letter != U'\n'; ++i) {
            width += widths[i];
            if (items[i].letter == U' ') {
                lastBlank = i;
            } else if (style_.wrap && width > room && lastBlank) {
                return *lastBlank;
            }
        }
        return i;
    }

    const TextStyle& style_;
};

}  // namespace

TextLayout::TextLayout(std::string source, TextStyle textStyle, Rect rect)
    : text(std::move(source)), style(std::move(textStyle)), frame(rect) {
    if (!style.font) return;
    Breaker breaker(parseRichText(text, style), style);
    if (breaker.items.empty()) return;

    constexpr float ShrinkStep = 0.04f, Unlimited = 1e9f;
    const Vec2 room(frame.size().x > 0 ? frame.size().x : Unlimited, frame.size().y > 0 ? frame.size().y : Unlimited);
    const float smallest = glm::clamp(style.minScale, 0.1f, 1.0f);
    float scale = 1;
    while (!breaker.fits(room / scale) && !cut) {
        cut = scale <= smallest;
        scale = std::max(smallest, scale - ShrinkStep);
    }
    // One line that is merely too high for its rectangle is better shown than cut.
    if (cut && breaker.lines.size() == 1 && breaker.size().x * scale <= room.x) cut = false;
    if (cut) breaker.cutTo({room.x / scale, std::max(room.y / scale, breaker.lines.front().fontSize)});

    size = breaker.size() * scale;
    float top = frame.at(style.align).y + size.y * (1 - style.align.y);
    for (const Line& line : breaker.lines) {
        const float height = breaker.heightOf(line) * scale;
        Vec2 pen(frame.at(style.align).x - line.width * scale * style.align.x,
                 top - (height + style.font->capHeight() * line.fontSize * scale) / 2);
        for (size_t i = line.begin; i < line.end; ++i) {
            placed.push_back({breaker.items[i], pen, breaker.widths[i] * scale});
            placed.back().item.size *= scale;
            pen.x += placed.back().width;
        }
        top -= height;
    }
}

}  // namespace platform
