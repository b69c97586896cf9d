/*
 * Turns amounts into display text and back, beside the arithmetic for rounding, blending and
 * easing. A short amount is first cut to three digits, then written with a unit letter or, below a
 * thousand, with the comma format. Nothing here keeps state between calls.
 */
#include <fmt/core.h>

#include <cmath>

#include "core/util/Util.h"
#include "platform/data/Numbers.h"

namespace zephrun {

namespace {

/// Up to two decimals, without trailing zeros.
std::string inUnits(int64_t amount, double unit, char letter) {
    std::string text = fmt::format("{:.2f}", static_cast<double>(amount) / unit);
    // Two decimals guarantee a point, which stops the erasing: 2000 in thousands goes from "2.00"
    // to "2." and then "2".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + letter;
}

}  // namespace

int64_t Util::readInteger(const Json& value, int64_t fallback) {
    // Up to 2^53 a double holds each integer exactly; larger values are pulled back to that bound.
    constexpr int64_t Exact = int64_t{1} << 53;
    return std::clamp(value.asInt64(fallback), -Exact, Exact);
}

std::string Util::getCurrencyString(int64_t amount) {
    std::string text = std::to_string(amount);
    // Keeps a comma from following the minus sign: -123456 becomes "-123,456".
    const int firstDigit = amount < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

int64_t Util::parseCurrencyValue(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    std::string digits(text);
    std::erase(digits, ',');
    return parseNumber(digits).value_or(0);
}

std::string Util::getShortCurrencyString(int64_t amount) {
    const int64_t rounded = MaxThreeSignificantDigits(amount);
    if (rounded >= 1'000'000) return inUnits(rounded, 1e6, 'M');
    if (rounded >= 1000) return inUnits(rounded, 1e3, 'k');
    return getCurrencyString(rounded);
}

int64_t Util::MaxThreeSignificantDigits(int64_t amount) {
    // 12345 raises the unit to 100 and gives 12300. Negative amounts leave the loop at once and
    // come back unchanged.
    int64_t unit = 1;
    while (amount / unit >= 1000) unit *= 10;
    return amount / unit * unit;
}

int64_t Util::RoundToNearestFiveHundred(double amount) {
    return saturate(std::floor(amount / 500) * 500);
}

double Util::Lerp(double a, double b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float Util::EaseInOut(float initial, float final, float time, float duration) {
    const float half = (final - initial) / 2;
    const float t = time / (duration / 2);
    // The two parabolas meet halfway, at t = 1, and the second reaches the final value at t = 2.
    // Time is not clamped, so it has to stay within the duration.
    return initial + (t < 1 ? half * t * t : -half * ((t - 1) * (t - 3) - 1));
}

int Util::getCoinsCount(double count) {
    if (count < 10'000) return 10;
    if (count < 100'000) return 20;
    return count < 500'000 ? 25 : 35;
}

}  // namespace zephrun
