#pragma once

#include "core/sound/Sound.h"

namespace zephrun {

/// Gives a particle system one sound when particles appear and another when they die.
class ParticleSoundPlayer : public Component {
public:
    SOUND deathSoundType = SOUND::NONE;
    Ref<ParticleSystem> particleSystem;
    Ref<AudioSource> source;

protected:
    void onStep() override;

private:
    int currrentparticlesCount = 0;
};

}  // namespace zephrun
