#pragma once

#include "platform/data/Json.h"

namespace zephrun {

/// content/tuning/attack.json: how long an attack lasts and how the tornado handles.
struct AttackTuning {
    /// `max` holds at strength 7 and scales down with the strength, but not below `min`.
    struct Span {
        float min = 0;
        float max = 0;
    };

    /// Throws at the first unsound value.
    static AttackTuning read(const platform::Json& json);

    float seconds = 0;
    /// Radians a second.
    Span turn;
    /// World units a frame.
    Span step;
    Span damagePerSecond;
    /// Half the width of the ground that the tornado touches.
    float reach = 0;
};

}  // namespace zephrun
