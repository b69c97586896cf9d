#pragma once

#include <cstdint>
#include <string>

#include "core/records/AVTAR_ID.h"

namespace zephrun {

/// One friend from the back end's list.
struct FB_FREIND {
    int64_t userID = 0;
    std::string fbId;
    std::string userName;
    std::string picUrl;
    AVTAR_ID avtar{};
};

}  // namespace zephrun
