#pragma once

#include <cstdint>

/// The game's one random source. Main loop only.
namespace platform::Random {

/// Makes every later draw repeatable.
void seed(uint64_t value);
/// Uniform with the upper bound excluded; `from` when the range is empty.
int integer(int from, int below);
/// Uniform with both bounds included.
float real(float from, float to);

}  // namespace platform::Random
