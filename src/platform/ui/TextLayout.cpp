#include "platform/ui/TextLayout.h"

#include <algorithm>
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
            begin = style_.balance && style_.wrap ? balanceParagraph(begin, room, lines)
                                                  : breakParagraph(begin, room, lines);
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
    /// Adds the lines of the paragraph that starts at `begin`, each filled as far as it goes, and answers where the
    /// next paragraph starts.
    size_t breakParagraph(size_t begin, float room, std::vector<Line>& into) const {
        for (;;) {
            const size_t end = lineEnd(begin, room);
            into.push_back(line(begin, end));
            if (end >= items.size() || items[end].letter == U'\n') return end + 1;
            begin = end + 1;
        }
    }

    /// The same number of lines as filling them would give, but broken where they come out about as long as each
    /// other, so that no short last word stands alone under a full line.
    size_t balanceParagraph(size_t begin, float room, std::vector<Line>& into) const {
        // Where a line may end: at a blank before a word, and at the paragraph's end.
        const auto isBreak = [this](size_t i) { return items[i].letter == U' ' || items[i].letter == U'\n'; };
        std::vector<size_t> ends;
        size_t end = begin;
        for (; end < items.size() && items[end].letter != U'\n'; ++end) {
            if (items[end].letter == U' ' && end + 1 < items.size() && !isBreak(end + 1)) ends.push_back(end);
        }
        ends.push_back(end);

        // best[k]: the fewest lines, then the least sum of squared gaps, for the words before the k-th end, with the
        // end that its last line starts after and that line's width.
        struct Best {
            size_t lines;
            double cost;
            size_t from;
            float width;
        };
        constexpr size_t Unreached = std::numeric_limits<size_t>::max();
        std::vector<Best> best(ends.size() + 1, {Unreached, 0, 0, 0});
        best[0].lines = 0;
        const auto startAfter = [&](size_t k) { return k == 0 ? begin : ends[k - 1] + 1; };
        for (size_t k = 1; k <= ends.size(); ++k) {
            for (size_t from = 0; from < k; ++from) {
                const Best& before = best[from];
                const float width = line(startAfter(from), ends[k - 1]).width;
                const bool oneWord = from + 1 == k;
                if (before.lines == Unreached || (width > room && !oneWord)) continue;
                // Under a line twice as long, one word looks left behind, even where the gaps add up to less.
                const bool leftBehind = k == ends.size() && oneWord && from > 0 && 2 * width < before.width;
                const double gap = room - width;
                const Best option{before.lines + 1, before.cost + gap * gap + (leftBehind ? double(room) * room : 0),
                                  from, width};
                if (option.lines < best[k].lines || (option.lines == best[k].lines && option.cost < best[k].cost))
                    best[k] = option;
            }
        }

        const size_t first = into.size();
        for (size_t k = ends.size(); k > 0; k = best[k].from)
            into.push_back(line(startAfter(best[k].from), ends[k - 1]));
        std::reverse(into.begin() + static_cast<ptrdiff_t>(first), into.end());
        return end + 1;
    }

    /// The letters from `begin` up to the blank or line break at `end`, without the blanks that end a wrapped line.
    Line line(size_t begin, size_t end) const {
        Line line{begin, end, 0, end > begin ? 0 : style_.size};
        while (line.end > begin && items[line.end - 1].letter == U' ' && end < items.size()) --line.end;
        for (size_t i = begin; i < end; ++i) {
            if (i < line.end) line.width += widths[i];
            line.fontSize = std::max(line.fontSize, items[i].size);
        }
        return line;
    }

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
        lineStarts.push_back(placed.size());
        for (size_t i = line.begin; i < line.end; ++i) {
            placed.push_back({breaker.items[i], pen, breaker.widths[i] * scale});
            placed.back().item.size *= scale;
            pen.x += placed.back().width;
        }
        top -= height;
    }
}

}  // namespace platform
