#pragma once

#include "core/base/Singleton.h"
#include "core/sound/Sound.h"

namespace zephrun {

/// Plays the game's sounds by name, under the player's two switches.
class SoundManager : public Singleton<SoundManager> {
public:
    std::vector<Sound> Sounds;
    bool musicOn = true;
    bool soundOn = true;

    static void Play(SOUND name);
    static void Stop(SOUND name);
    static bool isplaying(SOUND name);
    /// For the tornado, restarts the wind that fits a strength from 0 to 1. For any other sound, adds to its volume.
    static void changePictchRuntime(SOUND name, float pitch);

    /// Reads the switches and mutes what they turn off.
    void ResotreSoundSettings();

protected:
    void onCreate() override { ResotreSoundSettings(); }
};

}  // namespace zephrun
