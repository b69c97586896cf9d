#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace zephrun {

/// The ladders of achievements: content/tuning/achievements.json. Progress is stored by position, so new ladders
/// go at the end.
struct AchievementList {
    struct Tier {
        std::string key;
        int target = 0;
    };
    struct Ladder {
        /// The name of its ACHIVEMENT_ID.
        std::string id;
        std::string title, icon;
        /// What the player has to do, with "{}" for a tier's target.
        std::string goal;
        std::vector<Tier> tiers;
    };

    std::vector<Ladder> ladders;

    static AchievementList read(const platform::Json& json);
};

}  // namespace zephrun
