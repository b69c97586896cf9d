#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace platform {

/// The one way from a double to an integer: towards zero, held at the type's limits, and 0 for NaN.
template <std::integral T = int64_t>
constexpr T saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

/// The number that the whole text spells in decimal, or none.
template <class T = int64_t>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace platform
