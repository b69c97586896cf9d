#pragma once

#include "core/base/Runtime.h"

/// What the player's and the opponent's records read alike.
namespace zephrun {

enum class BuildingType;

/// A profile's level, held where counting its stars cannot overflow.
int readLevel(const Json& profile);
/// The numbers under the keys "1" to "5": one for each kind of building, or for each building of a kind.
std::vector<double> readFiveNumbers(const Json& table);
/// The entry for one of the kinds B1 to B5, or none.
template <class T>
const T* entryForKind(const std::vector<T>& table, BuildingType type) {
    const size_t index = static_cast<size_t>(type) - 1;
    return index < table.size() ? &table[index] : nullptr;
}

}  // namespace zephrun
