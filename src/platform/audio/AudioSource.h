#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

struct SoundData;

/// A shared sound; empty for none.
using AudioClip = std::shared_ptr<SoundData>;
/// One of the game's own sounds, such as "fire". A missing one is a fault and gives none.
AudioClip audioClip(const std::string& name);

/// Plays one clip at a time, and stops when its object is hidden. Without a sound device it keeps time silently.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// These two count from the next play.
    AudioClip clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    /// From the start.
    void play();
    void stop();
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    void apply() const;

    float volume_ = 1;
    float pitch_ = 1;
    bool muted_ = false;
    double endsAt_ = 0;
    unsigned voice_ = 0;
    AudioClip playing_;
};

}  // namespace platform
