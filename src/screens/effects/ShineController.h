#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Sweeps a shine across a button again and again.
class ShineController : public Component {
public:
    /// A sweep takes half of it.
    Seconds repeatInterval = 2s;
    Ref<Shine> effector;

    void enableShineEffect(bool enable);
    void shineEffect();

protected:
    void onEnable() override;

private:
    Routine ShineEffectRutine();

    RoutineHandle rutine;
    bool isEffectRunning = false;
};

}  // namespace zephrun
