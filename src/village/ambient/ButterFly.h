#pragma once

#include "village/ambient/Flier.h"

namespace zephrun {

/// Drifts about, until a tornado comes too close.
class ButterFly : public Flier {
public:
    ButterFly() { movementSpeed = 0.5f; }

    /// What spins in the tornado that takes it.
    Sprite sp;

    void CustomStart();
    void CustomUpdate();
};

}  // namespace zephrun
