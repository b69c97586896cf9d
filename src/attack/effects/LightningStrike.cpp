/*
 * Plays the bolt's particles when enabled and gives the strike back to the pool two seconds later.
 */
#include "attack/effects/LightningStrike.h"

#include "attack/effects/GameObjectPooling.h"
#include "platform/motion/ParticleSystem.h"

namespace zephrun {

void LightningStrike::onEnable() {
    system->play();
    callAfter(2s, [this] { disableLightningStrike(); });
}

void LightningStrike::disableLightningStrike() {
    GameObjectPooling::Instance().addLighningStrikeObjectBackToPool(*this);
}

}  // namespace zephrun
