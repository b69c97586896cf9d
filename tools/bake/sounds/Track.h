#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace bake {

constexpr int sampleRate = 32000;

/// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

inline size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

float peakOf(const Samples& samples);

/// A clip in the making: what its score and layers add up to, and the steps that finish it.
class Track {
public:
    Track(size_t channels, size_t frames, bool loops);

    size_t frames() const { return channels_[0].size(); }
    bool loops() const { return loops_; }

    /// Mixes a sound in. What overhangs the end rings on into the start of a loop, and is cut otherwise.
    void add(const Samples& left, const Samples& right, size_t start, double gain);
    /// Removes any offset, softens the edges and sets the loudness in dB, or as near as the peaks allow.
    void master(double loudness);
    /// Writes a 16-bit WAV file.
    void save(const std::string& path) const;

private:
    double level() const;

    std::vector<Samples> channels_;
    bool loops_;
};

}  // namespace bake
