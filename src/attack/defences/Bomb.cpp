/*
 * Flies a bomb to the point given at the throw, then takes strength from the tornado wherever it
 * is by then, with no test of contact, and reports attackEnd() a second after the blast.
 */
#include "attack/defences/Bomb.h"

#include "attack/defences/DefenceController.h"
#include "attack/tornado/TornadoMover.h"
#include "core/sound/SoundManager.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/motion/Tween.h"

namespace zephrun {

namespace {

constexpr float BalloonDamage = 100, ChopperDamage = 50;

}

void Bomb::Throw(Vec2 endPos) {
    if (parent->type != DEFENCE_TYPE::CHASING_BALLONS) parent->attackStart();
    object().setPosition(startPostion->position());
    bomb->setActive(true);
    startRoutine(fly(endPos));
}

Routine Bomb::fly(Vec2 endPos) {
    moveTo(object(), endPos, 0.5s).ease(Ease::InQuad);
    // Must last as long as the move above, or the blast comes before or after the landing.
    co_await 0.5s;
    bomb->setActive(false);
    blastEffect->play();
    SoundManager::Play(SOUND::Sound_Blast);
    const bool fromBalloons = parent->type == DEFENCE_TYPE::CHASING_BALLONS;
    TornadoMover::Instance().changeStrengthByValue(fromBalloons ? BalloonDamage : ChopperDamage);
    co_await 1s;
    parent->attackEnd();
}

}  // namespace zephrun
