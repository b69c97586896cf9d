/*
 * Plays, stops and adjusts sounds by walking the whole sound list, so every entry with the given
 * name is affected. Playing does not look at the player's switches; they act by muting the
 * sources.
 */
#include "core/sound/SoundManager.h"

#include "platform/data/Random.h"
#include "screens/settings/StoredSwitch.h"

namespace zephrun {

namespace {

void playClip(const Sound& sound, size_t clip) {
    AudioSource& source = *sound.source;
    // An index past the list throws, so the tornado's entry needs three clips for the indices from
    // windFor.
    source.clip = sound.clips.at(clip);
    source.loop = sound.Loop;
    source.setVolume(sound.volume);
    source.setPitch(sound.Pitch);
    source.play();
}

size_t windFor(float strength) {
    // A strength of 0.5 gives clip 0, 0.7 gives 1, and 0.8 or more gives 2.
    return strength < 0.6f ? 0 : strength < 0.8f ? 1 : 2;
}

}  // namespace

void SoundManager::Play(SOUND name) {
    for (const Sound& sound : Instance().Sounds) {
        if (sound.name == name) playClip(sound, Random::integer(0, static_cast<int>(sound.clips.size())));
    }
}

void SoundManager::Stop(SOUND name) {
    for (const Sound& sound : Instance().Sounds) {
        if (sound.name == name) sound.source->stop();
    }
}

bool SoundManager::isplaying(SOUND name) {
    return std::ranges::any_of(Instance().Sounds,
                               [name](const Sound& sound) { return sound.name == name && sound.source->isPlaying(); });
}

void SoundManager::changePictchRuntime(SOUND name, float pitch) {
    for (const Sound& sound : Instance().Sounds) {
        if (sound.name != name) continue;
        if (name == SOUND::Sound_Tornado) {
            playClip(sound, windFor(pitch));
        } else {
            // Added to the configured volume, not the current one, so calls do not pile up: 0.5
            // with 0.2 gives 0.7 each time.
            sound.source->setVolume(sound.volume + pitch);
        }
    }
}

void SoundManager::ResotreSoundSettings() {
    musicOn = StoredSwitch::isOn(StoredSwitch::Music);
    soundOn = StoredSwitch::isOn(StoredSwitch::Sound);
    // Sets both states, so calling this again after a switch changes also unmutes.
    for (const Sound& sound : Sounds) sound.source->setMuted(sound.type == SOUND_TYPE::MUSIC ? !musicOn : !soundOn);
}

}  // namespace zephrun
