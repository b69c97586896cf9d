#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class AVTAR_ID;

/// One entry of a leaderboard.
struct LeaderBoardItemData {
    int64_t userID = 0;
    std::string picUrl, starCount, name, xp, rank;
    AVTAR_ID avtar{};

    void setJson(const Json& json);
};

}  // namespace zephrun
