#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Confetti: plays its systems one after another, with random gaps. It lives on a screen canvas.
class ParticleSystemPlayer : public Component {
public:
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Object> confettiPostion;

    /// Plays the systems at the anchor, or else switches their objects on where they are.
    void playPaticles(bool playAtPos);
    void disable();

private:
    Routine play();

    RoutineHandle rutne;
    bool isPlayinParticle = false;
};

}  // namespace zephrun
