/*
 * Plays WAV files through OpenAL, and keeps track of when each sound ends even with no device
 * open. Clips are shared by name and filled by load at the first play; every AudioSource then
 * makes an OpenAL source of its own for each play and deletes it on stop. The device, the context
 * and the clip table are shared by the whole process. Audio::close drops the buffers but keeps the
 * clips, so they can be loaded again for a later device.
 */
#include "platform/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>

#include <limits>
#include <map>

#include "platform/audio/AudioSource.h"
#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/storage/Folders.h"

namespace platform {

/// A WAV file, read when it first plays.
struct SoundData {
    std::string path;
    // Below 0 until the first attempt to read; 0 after a failed one.
    double seconds = -1;
    ALuint buffer = 0;
};

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::string, AudioClip> clips;

// Takes over the opened device, which may be null. If any stage fails, close releases what was
// made, so that either both pointers are set or neither is.
bool useDevice(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context && alcMakeContextCurrent(context)) return true;
    Audio::close();
    return false;
}

void load(SoundData& sound) {
    // A length alone is enough while there is no context. A clip first played in silence is read
    // again once a context exists, because it has no buffer yet.
    if (sound.seconds >= 0 && (sound.buffer || !context)) return;
    sound.seconds = 0;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(sound.path.c_str(), &format, &samples, &bytes)) return Log::fault("cannot read " + sound.path);
    // Samples are taken as 16-bit: 176,400 bytes in stereo at 44,100 Hz are 88,200 samples, 44,100
    // per channel, so 1 second.
    sound.seconds = static_cast<double>(bytes) / sizeof(int16_t) / format.channels / format.freq;
    if (context) {
        alGenBuffers(1, &sound.buffer);
        alBufferData(sound.buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                     static_cast<ALsizei>(bytes), format.freq);
    }
    SDL_FreeWAV(samples);
}

/// A piece of music is quickly read again, and one plays at a time. OpenAL refuses while another source has it.
void unloadIfLong(SoundData& sound) {
    constexpr double Long = 20;
    if (!sound.buffer || sound.seconds < Long) return;
    alDeleteBuffers(1, &sound.buffer);
    // The buffer is forgotten only if it is really gone. Otherwise the number stays, and the stop
    // of the next source that played it tries again.
    if (!alIsBuffer(sound.buffer)) sound.buffer = 0;
}

}  // namespace

bool Audio::openDevice() {
    return useDevice(alcOpenDevice(nullptr), nullptr);
}

bool Audio::openLoopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    return useDevice(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void Audio::close() {
    // Buffers go first, while the context is still current, then the context, then the device:
    // OpenAL does not close a device that still has contexts or buffers. The pointers are cleared
    // on the way, so a second call does nothing.
    for (const auto& [name, clip] : clips) {
        if (clip->buffer) alDeleteBuffers(1, &clip->buffer);
        clip->buffer = 0;
    }
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Audio::setSuspended(bool suspended) {
    if (device) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

std::vector<float> Audio::mix(int samples) {
    // Starts as zeros, so without a device the caller gets silence of the same length.
    std::vector<float> mixed(samples);
    if (device) alcRenderSamplesSOFT(device, mixed.data(), samples);
    return mixed;
}

AudioClip audioClip(const std::string& name) {
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const std::string path = Resources::folder() + "/sounds/" + name + ".wav";
    // Only clips that exist are remembered; a missing one is looked for, and logged, at each
    // request.
    if (fileExists(path)) return clips[name] = std::make_shared<SoundData>(SoundData{path});
    Log::fault("there is no sound " + name);
    return nullptr;
}

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    apply();
}

void AudioSource::setPitch(float pitch) {
    // Kept above zero because play divides the clip's length by it.
    pitch_ = std::max(pitch, 0.01f);
    apply();
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    apply();
}

void AudioSource::apply() const {
    if (!voice_ || !context) return;
    alSourcef(voice_, AL_GAIN, muted_ ? 0 : std::max(volume_, 0.0f));
    alSourcef(voice_, AL_PITCH, pitch_);
}

void AudioSource::play() {
    stop();
    // A source without a clip, or one that is not live, is left stopped.
    if (!clip || !isLive()) return;
    load(*clip);
    // By game time rather than by the device, so that the game plays the same without one.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Time::realNow() + clip->seconds / pitch_;
    if (!context) return;
    alGenSources(1, &voice_);
    if (!voice_) return;
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(clip->buffer));
    alSourcei(voice_, AL_LOOPING, loop);
    apply();
    alSourcePlay(voice_);
    // Held apart from the public clip, which may be changed during play, so that stop unloads the
    // sound that was really playing.
    playing_ = clip;
}

void AudioSource::stop() {
    endsAt_ = 0;
    // The source must go before its clip is unloaded, since OpenAL does not delete a buffer that a
    // source still uses.
    if (voice_ && context) alDeleteSources(1, &voice_);
    if (const AudioClip last = std::exchange(playing_, {})) unloadIfLong(*last);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return Time::realNow() < endsAt_;
}

}  // namespace platform
