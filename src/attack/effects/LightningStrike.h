#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// One bolt of the lightning power. It strikes when shown.
class LightningStrike : public Component {
public:
    Ref<ParticleSystem> system;

    void resetPostion() { object().setPosition(Vec2(0)); }
    void disableLightningStrike();

protected:
    void onEnable() override;
    // Or the call of an early return would cut the next strike short.
    void onDisable() override { cancelDelayedCalls(); }
};

}  // namespace zephrun
