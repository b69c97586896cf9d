#pragma once

#include "core/util/Util.h"

/// The names of the two bots' records, built in and in the data folder.
namespace zephrun::BotFiles {

inline constexpr const char* First = "opp1";
inline constexpr const char* Second = "opp2";

/// For another profile, the bots are as they were built in.
inline void forget() {
    Util::deleteDefaultFiles(First);
    Util::deleteDefaultFiles(Second);
}

}  // namespace zephrun::BotFiles
