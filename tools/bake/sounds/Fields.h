#pragma once

#include <fmt/core.h>

#include <map>
#include <string>

#include "common/Source.h"

namespace bake {

inline double numberWithin(const Source& value, double least, double most) {
    if (value.number() < least || value.number() > most) value.fail(fmt::format("must be from {} to {}", least, most));
    return value.number();
}

/// An optional member.
inline double numberWithin(const Source& owner, std::string_view key, double least, double most, double fallback) {
    return owner.has(key) ? numberWithin(owner[key], least, most) : fallback;
}

/// What a name stands for; an unknown one is a mistake in `where`.
template <class T>
const T& lookUp(const std::map<std::string, T>& table, const std::string& name, const Source& where) {
    const auto row = table.find(name);
    if (row == table.end()) where.fail("has the unknown name \"" + name + "\"");
    return row->second;
}

}  // namespace bake
