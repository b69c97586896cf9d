#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// A splash on the sea, which returns to its pool by itself.
class waterSplashController : public Component {
public:
    Ref<ParticleSystem> system;

    void resetPostion() { object().setPosition(Vec2(0)); }

protected:
    void onEnable() override;

private:
    void disableWaterSplash();
};

}  // namespace zephrun
