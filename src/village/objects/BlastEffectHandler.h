#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The explosion of a building, taken from the attack's pools.
class BlastEffectHandler : public Component {
public:
    /// The end of its animation, which hands it back.
    void animCompleted();
    void resetPostion() { object().setLocalPosition(Vec2(0)); }
};

}  // namespace zephrun
