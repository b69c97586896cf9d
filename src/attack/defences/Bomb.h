#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class DefenceController;

/// What a chopper or the balloons drop on the tornado. It always hits.
class Bomb : public Component {
public:
    /// Shown during the flight.
    Ref<Object> bomb;
    Ref<ParticleSystem> blastEffect;
    Ref<Object> startPostion;
    Ref<DefenceController> parent;

    void Throw(Vec2 endPos);

private:
    Routine fly(Vec2 endPos);
};

}  // namespace zephrun
