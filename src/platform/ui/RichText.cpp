/*
 * Turns marked-up text into a flat list of items, one for each letter or icon, with the size,
 * colour and link flag that hold there. The parser eats the text from the front, trying a literal,
 * a tag and an icon before it falls back to a letter. Open sizes and colours lie on stacks, so
 * closing a tag brings back the one around it. `Text::literal` wraps text so that its tags and
 * icon words stay plain letters.
 */
#include "platform/ui/RichText.h"

#include "platform/data/Encoding.h"
#include "platform/data/Numbers.h"

namespace platform {

namespace {

class Parser {
public:
    // Keeps only a view and a reference, so text and style must outlive the parser.
    Parser(std::string_view text, const TextStyle& style) : rest_(text), style_(style) {}

    std::vector<TextItem> parse() {
        constexpr size_t MostItems = 4000;
        // The limit is checked between steps, so a long literal can run past it.
        while (!rest_.empty() && items_.size() < MostItems) {
            if (!takeLiteral() && !takeTag() && !takeIcon()) takeLetter();
        }
        return std::move(items_);
    }

private:
    void add(char32_t letter, int icon = -1) {
        // The innermost open tag counts, or the style's size and no colour when none is open.
        items_.push_back({letter, icon, sizes_.empty() ? style_.size : sizes_.back(),
                          colors_.empty() ? std::nullopt : colors_.back(), inLink_});
    }

    void addLetters(std::string_view bytes) {
        for (const char32_t letter : decodeUtf8(bytes)) {
            // Drops control characters except the line break, and with them the markers around a
            // literal.
            if (letter >= U' ' || letter == U'\n') add(letter);
        }
    }

    void takeLetter() {
        // Bytes of the form 10xxxxxx continue a UTF-8 letter, so the two bytes of "é" are taken
        // together.
        size_t length = 1;
        while (length < rest_.size() && (rest_[length] & 0xC0) == 0x80) ++length;
        addLetters(rest_.substr(0, length));
        rest_.remove_prefix(length);
    }

    bool takeLiteral() {
        if (rest_.front() != LiteralBegin) return false;
        // Without an end marker the literal runs to the end of the text.
        const std::string_view literal = rest_.substr(0, rest_.find(LiteralEnd));
        addLetters(literal);
        rest_.remove_prefix(literal.size());
        return true;
    }

    bool takeIcon() {
        for (size_t i = 0; i < style_.icons.size(); ++i) {
            const auto& [word, picture] = style_.icons[i];
            // An empty word would match everywhere and take nothing, so the parser would never
            // advance.
            if (word.empty() || !picture || !rest_.starts_with(word)) continue;
            // "star" is no icon in "restart".
            const std::string_view after = rest_.substr(word.size());
            const bool inWord = !after.empty() && after.front() >= 'a' && after.front() <= 'z';
            if (inWord) continue;
            add(0, static_cast<int>(i));
            rest_ = after;
            return true;
        }
        return false;
    }

    bool takeTag() {
        if (rest_.front() != '<') return false;
        // A second "<" or a marker before the ">" means that this is no tag: in "a < b <b>" the
        // first "<" is shown as a letter.
        const size_t end = rest_.find_first_of("<>\x02", 1);
        if (end == std::string_view::npos || rest_[end] != '>' || !apply(rest_.substr(1, end - 1))) return false;
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool apply(std::string_view tag) {
        constexpr float LargestSize = 400;
        // Without a "=", `find` gives `npos`, and adding 1 wraps it to 0: the value is then the
        // whole tag, which the branches without one ignore.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            colors_.push_back(Color::parse(value));
        } else if (tag.starts_with("size=")) {
            const auto size = parseNumber<int>(value);
            // With a tag scale of 2, "size=30" gives 60. An unreadable number still pushes a size,
            // so that its "/size" does not close an outer one.
            sizes_.push_back(size ? glm::clamp(static_cast<float>(*size) * style_.sizeTagScale, 1.0f, LargestSize)
                                  : style_.size);
        } else if (tag == "/color") {
            // A closing tag with nothing open changes nothing, but is still removed from the text.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (tag.starts_with("a href=") || tag == "/a") {
            inLink_ = tag != "/a";
        } else {
            // The fonts are bold as they are.
            return tag == "b" || tag == "/b";
        }
        return true;
    }

    std::string_view rest_;
    const TextStyle& style_;
    std::vector<TextItem> items_;
    std::vector<std::optional<Color>> colors_;
    std::vector<float> sizes_;
    bool inLink_ = false;
};

}  // namespace

std::vector<TextItem> parseRichText(std::string_view text, const TextStyle& style) {
    return Parser(text, style).parse();
}

std::string Text::literal(std::string_view text) {
    constexpr size_t MostBytes = 400;
    std::string wrapped(1, LiteralBegin);
    // Control characters become spaces, so the text cannot end its literal early. The cast matters
    // where `char` is signed: the bytes of "é" would be negative and turn into spaces too.
    for (const char byte : text.substr(0, MostBytes)) wrapped += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    return wrapped + LiteralEnd;
}

}  // namespace platform
