#pragma once

#include <cstdint>

#include "platform/data/Json.h"
#include "protocol/KelpoApiConstants.h"

namespace zephrun::server {

using Json = platform::Json;
using Keys = KelpoApiConstants;
using UserId = int64_t;

/// What the game sends before it has a profile.
inline constexpr UserId NoUser = -1;

/// Times are milliseconds.
inline constexpr int64_t Second = 1000;
inline constexpr int64_t Minute = 60 * Second;
inline constexpr int64_t Hour = 60 * Minute;
inline constexpr int64_t Day = 24 * Hour;

/// Buildings are of the kinds 1 to 5, and a finished village holds five of each.
inline constexpr int BuildingKinds = 5;
inline constexpr int BuildingsPerKind = 5;
inline constexpr int GridSize = 90;

}  // namespace zephrun::server
