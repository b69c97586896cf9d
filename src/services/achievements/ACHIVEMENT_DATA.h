#pragma once

#include "core/base/Runtime.h"
#include "services/achievements/ACHIVEMENT_ID.h"

namespace zephrun {

/// One tier of a ladder.
struct CUSTOM_ACHIVEMENT {
    /// The game services' key; a tier without one cannot be reported.
    std::string AchivementKey;
    int64_t Target = 0;
};

/// One ladder, and how far the player has climbed it.
struct ACHIVEMENT_DATA {
    ACHIVEMENT_ID id = ACHIVEMENT_ID::NONE;
    std::vector<CUSTOM_ACHIVEMENT> actualAchivements;
    /// The next tier to reach.
    int currentIndex = 0;

    Json getJson() const { return Json::object({{"currentIndex", currentIndex}}); }
    void setJson(const Json& json) { currentIndex = std::max(0, json["currentIndex"].asInt()); }
};

}  // namespace zephrun
