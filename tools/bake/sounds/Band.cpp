/*
 * Renders a score to stereo samples with FluidSynth and adds them to a track. The notes are
 * flattened into key events in time order; the synthesiser then alternates between rendering sound
 * up to the next event and applying that event. Each voice plays on the channel of its own index
 * and must be seated there before the first event. The length of the two sample buffers also
 * serves as the clock.
 */
#include "Band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr double tailSeconds = 4;  // until the last note and its echo have died away
constexpr int drumBank = 128;
constexpr int volumeControl = 7;
constexpr int panControl = 10;
constexpr int reverbControl = 91;
constexpr int controlMiddle = 64;
constexpr int controlMost = 127;

/// A key going down, or with velocity 0 coming up.
struct Event {
    // The order of the fields is the sort order. At one frame velocity 0 comes first, so a key
    // that is struck again is released before its new note, not after it.
    size_t frame;
    int velocity;
    int voice;
    int key;

    auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(const Score& score) {
    std::vector<Event> events;
    for (const Score::Note& note : score.notes) {
        events.push_back({framesIn(note.start), note.velocity, note.voice, note.key});
        events.push_back({framesIn(note.end), 0, note.voice, note.key});
    }
    std::ranges::sort(events);
    return events;
}

class Band {
public:
    explicit Band(const std::string& soundFont) {
        // The settings are filled in before the synthesiser is created from them.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        // The font is compressed, and unpacking all of it takes many seconds.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = synth_ ? fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont);
    }

    void play(const Score& score) {
        for (int channel = 0; channel < std::ssize(score.voices); ++channel)
            seat(channel, score.voices[channel], score.reverb);
        for (const Event& event : eventsOf(score)) {
            renderUntil(event.frame);
            fluid_synth_noteon(synth_.get(), event.voice, event.key, event.velocity);
        }
        // The buffers end at the last event here, so the tail is counted from there.
        renderUntil(left.size() + framesIn(tailSeconds));
    }

    Samples left;
    Samples right;

private:
    void seat(int channel, const Score::Voice& voice, double reverb) {
        if (fluid_synth_program_select(synth_.get(), channel, font_, voice.drums ? drumBank : 0, voice.program) !=
            FLUID_OK) {
            throw std::runtime_error("the sound font lacks program " + std::to_string(voice.program));
        }
        fluid_synth_cc(synth_.get(), channel, volumeControl, voice.volume);
        // Pan -1, 0 and 1 give 1, 64 and 127.
        fluid_synth_cc(synth_.get(), channel, panControl,
                       controlMiddle + static_cast<int>(voice.pan * (controlMiddle - 1)));
        fluid_synth_cc(synth_.get(), channel, reverbControl, static_cast<int>(reverb * controlMost));
    }

    // `frame` must not lie before the end of the buffers, which the sorted events ensure. Resizing
    // may move the samples, so their addresses are taken afterwards.
    void renderUntil(size_t frame) {
        const int done = static_cast<int>(left.size());
        left.resize(frame);
        right.resize(frame);
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame) - done, left.data(), done, 1, right.data(), done,
                                1);
    }

    // Declared before the synthesiser so as to be destroyed after it, since the synthesiser needs
    // its settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = FLUID_FAILED;
};

}  // namespace

void addScore(Track& track, const Score& score, const std::string& soundFont) {
    Band band(soundFont);
    band.play(score);
    const float peak = std::max(peakOf(band.left), peakOf(band.right));
    // One factor for both sides keeps the balance between them: a peak of 0.25 gives a gain of 4.
    // A silent score has no peak to divide by and adds nothing.
    if (peak > 0) track.add(band.left, band.right, 0, 1 / peak);
}

}  // namespace bake
