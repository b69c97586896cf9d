#pragma once

/// The members of a placement beside "type", "row" and "col".
namespace zephrun::PlacementKeys {

inline constexpr const char* Width = "width";
inline constexpr const char* Height = "height";
inline constexpr const char* Adjusted = "adjustedByHardWorker";
inline constexpr const char* HelperIndex = "helperIndex";
inline constexpr const char* IsDamaged = "isDamaged";
inline constexpr const char* FlipId = "flipId";

}  // namespace zephrun::PlacementKeys
