#pragma once

#include <cstdint>

/// The one wall clock of the process, shared by the game and a server inside it. Safe on any thread.
namespace platform::Clock {

/// Milliseconds since 1970 in universal time.
int64_t nowMillis();
/// What the device's time zone adds to universal time at the given moment.
int64_t zoneOffsetMillis(int64_t atMillis);

/// Replaces the device's clock by one that stands at the given time and moves only by `advance`.
void simulate(int64_t startMillis);
void advance(double seconds);

}  // namespace platform::Clock
