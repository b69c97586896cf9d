/*
 * Measures and renders the letters of a font through SDL_ttf. Each face opens the same bytes
 * twice: one handle stays at the measuring size, and its results are divided by that size, while
 * the other is resized for each rendering. Advances and rendered glyphs are cached in the face,
 * and `loadFont` shares one face for each resource.
 */
#include "platform/ui/FontFace.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>

#include "platform/draw/Bitmap.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

/// Large enough for whole pixels to be exact measures.
constexpr int MeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

FontHandle open(const std::string& bytes) {
    if (!TTF_WasInit()) TTF_Init();
    // SDL reads the bytes in place without copying them, so the string must outlive the handle.
    // The 1 makes the font close the stream.
    FontHandle font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, MeasuringSize),
                    TTF_CloseFont);
    if (!font) throw std::runtime_error(std::string("cannot read a font: ") + TTF_GetError());
    // Hinting would bend the outlines to the pixel grid, differently at each size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The inked part in white, with a clear pixel all round.
Bitmap cropped(const Bitmap& line) {
    // Starts inside out, so the first inked pixel sets both corners. A line without ink, such as a
    // space, leaves `high` at -1.
    glm::ivec2 low(line.width, line.height), high(-1);
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.at(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {1, 1};
    // One for the inclusive bounds and two for the clear edges: ink from column 4 to 9 is 6 wide
    // and gets 8.
    Bitmap ink(high.x - low.x + 3, high.y - low.y + 3);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) ink.at(x - low.x + 1, y - low.y + 1).a = line.at(x, y).a;
    }
    return ink;
}

}  // namespace

struct FontFace::Handles {
    FontHandle measuring, drawing;
};

Font loadFont(const std::string& resource) {
    static std::map<std::string, Font> fonts;
    // If the constructor throws, the entry stays empty and the next call tries again.
    Font& font = fonts[resource];
    if (!font) font = std::make_shared<FontFace>(Resources::read(resource).value_or(""));
    return font;
}

// `bytes_` is declared before `handles_`, so it is filled before the fonts open on it and
// destroyed after they close. Swapping the two fields would break both.
FontFace::FontFace(std::string fileBytes)
    : bytes_(std::move(fileBytes)), handles_(std::make_unique<Handles>(Handles{open(bytes_), open(bytes_)})) {
    int top = 0;
    TTF_GlyphMetrics32(handles_->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = static_cast<float>(top) / MeasuringSize;
}

// Defined here because `unique_ptr` needs the complete `Handles` to delete it.
FontFace::~FontFace() = default;

char32_t FontFace::shownAs(char32_t letter) const {
    return TTF_GlyphIsProvided32(handles_->measuring.get(), letter) ? letter : U'?';
}

float FontFace::advance(char32_t letter) {
    // One lookup both finds a known letter and makes room for a new one.
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (int width = 0; isNew) {
        TTF_GlyphMetrics32(handles_->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &width);
        entry->second = static_cast<float>(width) / MeasuringSize;
    }
    return entry->second;
}

float FontFace::kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(handles_->measuring.get(), left, right)) / MeasuringSize;
}

const FontFace::Glyph& FontFace::glyph(char32_t letter, int pixels, int outline) {
    // The letter takes the upper 32 bits, the size those from bit 16 and the outline the lowest
    // 16. The outline must lie between 0 and 65535 and the size below 32768, or keys would
    // collide.
    const uint64_t key = uint64_t{letter} << 32 | pixels << 16 | outline;
    const auto known = glyphs_.find(key);
    // The returned reference outlasts later insertions, since `unordered_map` does not move its
    // elements.
    return known != glyphs_.end() ? known->second : glyphs_.emplace(key, render(letter, pixels, outline)).first->second;
}

FontFace::Glyph FontFace::render(char32_t letter, int pixels, int outline) {
    TTF_Font* font = handles_->drawing.get();
    // The handle keeps the settings of the last rendering, so both are set each time.
    TTF_SetFontSize(font, pixels);
    TTF_SetFontOutline(font, outline);
    const Bitmap ink = cropped(Bitmap::adopt(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})));

    // The ink is centred on the letter's true box, which also holds for its rim.
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(handles_->measuring.get(), letter, &left, &right, &bottom, &top, nullptr);
    const auto size = static_cast<float>(pixels);
    const Vec2 toPixels(size / MeasuringSize);
    // Rounds the box outwards to whole pixels: at 20 pixels, a left of 52 and a right of 648
    // become 1.04 and 12.96, then 1 and 13, with the centre at 7.
    const Vec2 center = (glm::floor(Vec2(left, bottom) * toPixels) + glm::ceil(Vec2(right, top) * toPixels)) / 2.0f;
    const Vec2 extent(ink.width, ink.height);
    return {{.pixels = extent, .load = [ink] { return ink; }},
            {(center - extent / 2.0f) / size, (center + extent / 2.0f) / size}};
}

}  // namespace platform
