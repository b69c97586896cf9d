/*
 * Evaluates the words of a script as numbers or materials, using the names known in this scope and
 * those around it. Numbers go through a small recursive parser: `sum` calls `product`, which calls
 * `factor`, which returns to `sum` for brackets. Each takes what it has read off the front of the
 * shared view, so whatever remains is the next one's to read. Text that makes no sense throws a
 * Mistake.
 */
#include "modelling/Scope.h"

#include <algorithm>
#include <charconv>

#include "modelling/Script.h"

namespace bake::levels {
namespace {

/// What each plus or minus after a colour does to its tone.
constexpr float ToneStep = 0.35f;

bool skip(std::string_view& text, char sign) {
    if (!text.starts_with(sign)) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view leadingName(std::string_view text) {
    // The character is taken as unsigned because `isalnum` is undefined for negative values.
    // "red+" gives "red", and text that starts with a sign gives an empty name.
    return {text.begin(), std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); })};
}

}  // namespace

Scope::Value Scope::value(const std::string& text) const {
    const Value* first = find(leadingName(text));
    // The first name decides, so "red|blue:bricks" is a material if "red" is one.
    if (text.starts_with('#') || (first && std::holds_alternative<Material>(*first))) return material(text);
    return number(text);
}

float Scope::number(std::string_view text) const {
    const float result = sum(text);
    // `sum` stops at the first thing it can't use, so leftovers such as the "x" of "4x" show up
    // here.
    if (!text.empty()) throw Mistake("cannot make sense of '" + std::string(text) + "'");
    return result;
}

std::vector<float> Scope::numbers(const std::string& text) const {
    std::vector<float> result;
    for (const std::string& piece : split(text, ',')) result.push_back(number(piece));
    return result;
}

Material Scope::material(const std::string& text) const {
    const auto choices = split(text, '|');
    // `i` chooses among the alternatives and starts over after the last: with 3 of them, 4 takes
    // the second. It must be known as a number even when there is a single choice.
    const auto pieces = split(choices[static_cast<size_t>(number("i")) % choices.size()], ':');
    Material result = named(pieces[0]);
    // A named material brings its own pattern and second colour, which the further pieces replace.
    if (pieces.size() > 1) result.pattern = Pattern::find(pieces[1]);
    if (pieces.size() > 2) result.second = named(pieces[2]).colour;
    if (!result.pattern) throw Mistake("there is no pattern '" + pieces[1] + "'");
    return result;
}

const Scope::Value* Scope::find(std::string_view name) const {
    const auto found = values_.find(name);
    // The innermost meaning of a name hides those further out.
    if (found != values_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

Material Scope::named(std::string text) const {
    float tone = 0;
    // Signs add up: "red++" has a tone of 0.7, and "red+-" is back at 0.
    for (; text.ends_with('+') || text.ends_with('-'); text.pop_back())
        tone += text.back() == '+' ? ToneStep : -ToneStep;
    Material result;
    if (const auto colour = parseColour(text))
        result.colour = *colour;
    else if (const auto* known = std::get_if<Material>(find(text)))
        result = *known;
    else
        throw Mistake("'" + text + "' is no colour");
    // Changes the first colour alone; the second stays as it was.
    result.colour = toned(result.colour, tone);
    return result;
}

float Scope::sum(std::string_view& text) const {
    float result = product(text);
    // The loop works from left to right, so 8-3-2 is 3; calling itself for the right side would
    // give 7.
    while (true) {
        if (skip(text, '+'))
            result += product(text);
        else if (skip(text, '-'))
            result -= product(text);
        else
            return result;
    }
}

// Binds tighter than `sum`, and also runs from left to right: 8/4/2 is 1.
float Scope::product(std::string_view& text) const {
    float result = factor(text);
    while (true) {
        if (skip(text, '*'))
            result *= factor(text);
        else if (skip(text, '/'))
            result /= factor(text);
        else
            return result;
    }
}

float Scope::factor(std::string_view& text) const {
    // Calls itself, so several minus signs in a row work, and the minus belongs to this factor
    // alone.
    if (skip(text, '-')) return -factor(text);
    // Each "?" is a fresh draw, also within one expression.
    if (skip(text, '?')) return chance_.between(0, 1);
    if (skip(text, '(')) {
        const float result = sum(text);
        if (!skip(text, ')')) throw Mistake("a bracket is never closed");
        return result;
    }
    const std::string_view name = leadingName(text);
    // `get_if` gives null for a null pointer as well as for a material, so both go on to be read
    // as a plain number and fail there if they aren't one.
    if (const auto* known = std::get_if<float>(find(name))) {
        text.remove_prefix(name.size());
        return *known;
    }
    float result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc{}) throw Mistake("'" + std::string(text) + "' is no number");
    // Drops just the digits read, so that an operator behind them is left for the callers.
    text.remove_prefix(end - text.data());
    return result;
}

}  // namespace bake::levels
