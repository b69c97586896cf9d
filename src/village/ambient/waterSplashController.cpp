/*
 * Plays a splash whenever it is enabled and gives it back to the pool two seconds later, ready for
 * another tap.
 */
#include "village/ambient/waterSplashController.h"

#include "attack/effects/GameObjectPooling.h"
#include "platform/motion/ParticleSystem.h"

namespace zephrun {

void waterSplashController::onEnable() {
    system->play();
    callAfter(2s, [this] { disableWaterSplash(); });
}

void waterSplashController::disableWaterSplash() {
    GameObjectPooling::Instance().addWaterSplashObjectBackToPool(*this);
}

}  // namespace zephrun
