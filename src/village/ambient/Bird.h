#pragma once

#include "village/ambient/Flier.h"

namespace zephrun {

/// Flaps along, then glides through a curve.
class Bird : public Flier {
public:
    Bird() { movementSpeed = 2.5f; }

    /// The first bird, which sets off across the view.
    bool isBirdonCamera = false;
    Ref<Animator> anim;

    void CustomStart();
    void CustomUpdate();
};

}  // namespace zephrun
