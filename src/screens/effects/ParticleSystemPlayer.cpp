/*
 * Starts a list of particle systems one by one from a routine, with a random pause after each. The
 * flag set by playPaticles is remembered, because disable must undo the same kind of showing: it
 * stops the systems of an anchored one and switches the objects off for the other.
 */
#include "screens/effects/ParticleSystemPlayer.h"

#include "platform/data/Random.h"
#include "platform/motion/ParticleSystem.h"

namespace zephrun {

void ParticleSystemPlayer::playPaticles(bool playAtPos) {
    // The anchor is read only in this mode, so the other one works without it.
    if (playAtPos) object().setPosition(confettiPostion->position());
    isPlayinParticle = playAtPos;
    rutne = startRoutine(play());
}

Routine ParticleSystemPlayer::play() {
    co_await 0.2s;
    for (const Ref<ParticleSystem>& system : particles) {
        // A system plays as its object is switched on.
        if (isPlayinParticle && system->object().active()) system->play();
        system->object().setActive(true);
        co_await Seconds(Random::real(0.5f, 1.5f));
    }
}

void ParticleSystemPlayer::disable() {
    // The routine goes first, or it would start further systems after the loop below had stopped
    // them.
    rutne.stop();
    for (const Ref<ParticleSystem>& system : particles) {
        if (isPlayinParticle) {
            // The objects stay on here, which is why the next run has to call play itself.
            system->stop();
        } else {
            system->object().setActive(false);
        }
    }
}

}  // namespace zephrun
