#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace detail {

inline constexpr int LowestEnumValue = -4;
inline constexpr int EnumValueCount = 68;

/// The compiler spells the value out in the function's name: "... Value = Scope::Name]", or as a cast when it has none.
template <auto Value>
constexpr auto spelledName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(name.rfind("= ") + 2);
    name.remove_suffix(1);
    return name.front() == '(' ? std::string_view() : name.substr(name.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{spelledName<static_cast<Enum>(LowestEnumValue + Index)>()...};
}
(std::make_integer_sequence<int, EnumValueCount>());

}  // namespace detail

/// The name of a value from -4 to 63 of an `enum class`, so that no list of names repeats the enumeration.
/// Empty for a value without a name.
template <class Enum>
constexpr std::string_view enumName(Enum value) {
    const auto index = static_cast<long long>(value) - detail::LowestEnumValue;
    return index >= 0 && index < detail::EnumValueCount ? detail::EnumNames<Enum>[index] : std::string_view();
}

/// The value of that name, or none.
template <class Enum>
constexpr std::optional<Enum> enumValue(std::string_view name) {
    for (int i = 0; i < detail::EnumValueCount && !name.empty(); ++i) {
        if (detail::EnumNames<Enum>[i] == name) return static_cast<Enum>(detail::LowestEnumValue + i);
    }
    return std::nullopt;
}

}  // namespace platform
