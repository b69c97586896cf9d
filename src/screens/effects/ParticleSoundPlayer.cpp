/*
 * Compares the particle count with that of the step before and plays a sound for the change.
 */
#include "screens/effects/ParticleSoundPlayer.h"

#include "core/sound/SoundManager.h"
#include "platform/motion/ParticleSystem.h"

namespace zephrun {

void ParticleSoundPlayer::onStep() {
    const int count = particleSystem->particleCount();
    // Only the net change counts: a fall from 5 to 3 plays one sound, not two.
    if (count < currrentparticlesCount) SoundManager::Play(deathSoundType);
    if (count > currrentparticlesCount && SoundManager::Instance().soundOn) source->play();
    currrentparticlesCount = count;
}

}  // namespace zephrun
