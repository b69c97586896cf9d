#pragma once

#include "core/base/Runtime.h"
#include "core/records/AVTAR_ID.h"

namespace zephrun {

/// One built-in avatar picture.
struct AvtarImage {
    AVTAR_ID type = AVTAR_ID::AVTAR_NONE;
    Sprite icon;
};

}  // namespace zephrun
