#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// One gift that the player sent.
struct GiftsData {
    /// The receiver.
    int64_t userId = 0;
    /// On the game clock.
    int64_t timeSent = -1;

    Json getJson() const;
    void setJson(const Json& json);
};

}  // namespace zephrun
