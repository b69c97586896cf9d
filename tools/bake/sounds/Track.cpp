#include "Track.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Filter.h"

namespace bake {
namespace {

constexpr double ceiling = 0.84;  // -1.5 dB: room for the overshoot of resampling
constexpr double subsonicHz = 30;
constexpr double weakBassHz = 120;  // below this, ears and small speakers take in little
constexpr double fadeInSeconds = 0.002;
constexpr double fadeOutShare = 0.25;
constexpr double momentSeconds = 0.1;

Samples highPassed(Samples samples, double hz, bool loops) {
    Filter filter(Filter::Pass::High, hz);
    // A lap to warm up, so that the filter enters a loop in the state in which it leaves.
    if (loops) std::ranges::for_each(samples, std::ref(filter));
    for (float& sample : samples) sample = static_cast<float>(filter(sample));
    return samples;
}

void softenEdges(Samples& samples) {
    const auto size = static_cast<double>(samples.size());
    for (size_t at = 0; at < samples.size(); ++at) {
        const double in = std::min(1.0, at / (fadeInSeconds * sampleRate));
        const double out = std::min(1.0, (size - 1 - at) / (size * fadeOutShare));
        samples[at] *= static_cast<float>(in * out * out * (3 - 2 * out));
    }
}

/// The mean power of the loudest stretch of that many frames.
double loudestPower(const Samples& samples, size_t window) {
    double sum = 0;
    double loudest = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        sum += samples[at] * samples[at];
        if (at >= window) sum -= samples[at - window] * samples[at - window];
        loudest = std::max(loudest, sum);
    }
    return loudest / window;
}

}  // namespace

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Track::Track(size_t channels, size_t frames, bool loops) : channels_(channels, Samples(frames)), loops_(loops) {}

void Track::add(const Samples& left, const Samples& right, size_t start, double gain) {
    for (size_t at = 0; at < left.size() && (loops_ || start + at < frames()); ++at) {
        // A mono track is its own front and back, and so takes the sum.
        channels_.front()[(start + at) % frames()] += static_cast<float>(gain * left[at]);
        channels_.back()[(start + at) % frames()] += static_cast<float>(gain * right[at]);
    }
}

/// A loop is as loud as its average, a single sound as its loudest moment.
double Track::level() const {
    double power = 0;
    for (const Samples& channel : channels_) {
        power += loudestPower(highPassed(channel, weakBassHz, loops_), loops_ ? frames() : framesIn(momentSeconds));
    }
    return std::sqrt(power / channels_.size());
}

void Track::master(double loudness) {
    for (Samples& channel : channels_) {
        channel = highPassed(channel, subsonicHz, loops_);
        if (!loops_) softenEdges(channel);
    }
    const float peak = std::max(peakOf(channels_.front()), peakOf(channels_.back()));
    if (peak == 0) throw std::runtime_error("the clip is silent");
    const auto gain = static_cast<float>(std::min(std::pow(10, loudness / 20) / level(), ceiling / peak));
    for (Samples& channel : channels_) {
        for (float& sample : channel) sample *= gain;
    }
}

void Track::save(const std::string& path) const {
    Samples interleaved;
    for (size_t at = 0; at < frames(); ++at) {
        for (const Samples& channel : channels_) interleaved.push_back(channel[at]);
    }
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    SF_INFO format{.samplerate = sampleRate,
                   .channels = static_cast<int>(channels_.size()),
                   .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    if (!file || sf_write_float(file.get(), interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace bake
