#pragma once

#include "services/analytics/AnalyticsData.h"

/// A new player's first matches go against two bots and follow a script. A match counts from the moment its play
/// begins, so in the village and on the objective page the count is one short of the coming match.
namespace zephrun::ScriptedMatches {

inline constexpr int Count = 7;
/// The first of them, which are also the gentlest.
inline constexpr int AgainstFirstBot = 3;

inline bool isFirstBotNext() {
    return AnalyticsData::totalMatches < AgainstFirstBot;
}

/// No match against the second bot has begun.
inline bool areAtTheirGentlest() {
    return AnalyticsData::totalMatches <= AgainstFirstBot;
}

/// The last one is under way or over.
inline bool haveAllBegun() {
    return AnalyticsData::totalMatches >= Count;
}

/// A match after them has begun.
inline bool areOutgrown() {
    return AnalyticsData::totalMatches > Count;
}

}  // namespace zephrun::ScriptedMatches
