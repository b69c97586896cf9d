/*
 * Turns English texts into the player's language through one replaceable function shared by all
 * callers, which returns the text unchanged until another is set.
 */
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

namespace {

Translator translate = [](std::string_view english) { return std::string(english); };

}  // namespace

void setTranslator(Translator translator) {
    translate = std::move(translator);
}

std::string translated(std::string_view english, std::string_view value) {
    constexpr std::string_view Gap = "{}";
    std::string text = translate(english);
    // Filled in after translating, so the translator sees the text with its gap and may move it.
    // Only the first gap is filled; without a value it vanishes.
    if (const size_t place = text.find(Gap); place != std::string::npos) text.replace(place, Gap.size(), value);
    return text;
}

}  // namespace zephrun::sdk
