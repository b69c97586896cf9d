/*
 * Fills the bars in each step from the tornado's strength and health, and sets the animator's
 * state on enabling and whenever setAnimation is raised.
 */
#include "attack/hud/TornadoHudHandler.h"

#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Image.h"

namespace zephrun {

void TornadoHudHandler::onEnable() {
    onStep();
    setAnimator();
    setAnimation.add(*this, [this] { setAnimator(); });
}

void TornadoHudHandler::onStep() {
    const TornadoMover& tornado = TornadoMover::Instance();
    const float progress = std::min(1.0f, tornado.CurrentTornadoHealth() / tornado.MaxTornadoHealth());
    for (size_t i = 0; i < progressBars.size(); ++i) {
        // At strength 2 and half health the sum is 2.5: bars 0 and 1 are full, bar 2 is half full
        // and later ones are empty.
        progressBars[i]->fillAmount = std::clamp(tornado.TornadoStrength() + progress - i, 0.0f, 1.0f);
    }
}

void TornadoHudHandler::setAnimator() {
    using A = AnimatorConstants;
    const bool full = TornadoMover::Instance().TornadoStrength() == TornadoMover::maxTornadoStreanght;
    animator->setInteger(A::State, full ? A::ProgressbarFull : A::ProgressbarNormal);
}

}  // namespace zephrun
