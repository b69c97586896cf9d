#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The strength bar: one bar for each strength, of which the next fills with the tornado's health.
class TornadoHudHandler : public Component {
public:
    static inline Event<> setAnimation;
    static void setAnimationStatic() { setAnimation.raise(); }

    Ref<Animator> animator;
    /// From the lowest strength up.
    std::vector<Ref<Image>> progressBars;

    void setAnimator();

protected:
    void onEnable() override;
    void onStep() override;
    void onDisable() override { setAnimation.remove(*this); }
};

}  // namespace zephrun
