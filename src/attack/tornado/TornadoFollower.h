#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Chases a part of the tornado, faster as the tornado grows, so that some of its look trails behind.
class TornadoFollower : public Component {
public:
    int index = 0;
    /// World units a second.
    float speed = 1;
    Ref<Object> parentToFollow;

protected:
    void onEnable() override { object().setPosition(parentToFollow->position()); }
    void onStart() override { initialSpeed = speed; }
    void onStep() override;

private:
    float initialSpeed = 0;
};

}  // namespace zephrun
