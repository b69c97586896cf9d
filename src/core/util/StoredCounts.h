#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// A row of counters that the preferences keep as a JSON array.
namespace zephrun::StoredCounts {

/// What is missing or damaged reads as 0.
void load(std::string_view key, std::span<int64_t> counts);
/// Also saves the preferences.
void save(std::string_view key, std::span<const int64_t> counts);

}  // namespace zephrun::StoredCounts
