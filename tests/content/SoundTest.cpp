/*
 * Measures the WAV clips that the game uses and fails on those that would click, clip or stand out
 * in loudness. clipsInUse gathers the names and how each is played, Clip splits a file into
 * channels, and expectClean judges one channel at a time. Looping clips are tested at the seam,
 * the others for a quiet start and end.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <span>

#include "platform/data/Files.h"
#include "platform/data/Json.h"

namespace {

using platform::Json;
using Samples = std::span<const float>;

struct Use {
    bool music = false;
    bool loops = false;
};

struct Clip {
    explicit Clip(const std::string& path) {
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &format);
        if (!file) throw std::runtime_error("cannot read " + path);
        // A frame holds one sample for each channel, so the buffer needs frames times channels.
        std::vector<float> interleaved(format.frames * format.channels);
        sf_read_float(file, interleaved.data(), std::ssize(interleaved));
        sf_close(file);
        channels.resize(format.channels);
        // Samples alternate between channels: in stereo, 0, 2, 4 go to the first and 1, 3, 5 to
        // the second.
        for (size_t at = 0; at < interleaved.size(); ++at) channels[at % channels.size()].push_back(interleaved[at]);
    }

    SF_INFO format{};
    std::vector<std::vector<float>> channels;
};

std::map<std::string, Use> clipsInUse(const std::string& assets) {
    // The timer and the buildings play these two by themselves.
    std::map<std::string, Use> uses = {{"buzzer", {}}, {"fire", {.loops = true}}};
    const Json list = Json::parse(platform::readFile(assets + "/data/sounds.json").value()).value();
    for (const Json& entry : list.items()) {
        for (const Json& clip : entry["clips"].items()) {
            uses[clip.asString()] = {entry["type"].asString() == "MUSIC", entry["loop"].asBool()};
        }
    }
    return uses;
}

// Level of the mean square: a constant 0.1 gives 0.01, which is -20 dB. The samples must not be
// empty, and pure silence gives minus infinity.
double decibels(Samples samples) {
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double loudestMoment(Samples samples, size_t window) {
    window = std::min(window, samples.size());
    double loudest = -100;
    // Windows overlap by three quarters, so a short peak is not split between two. The window must
    // hold at least 4 samples, or the step would be 0.
    for (size_t at = 0; at + window <= samples.size(); at += window / 4) {
        loudest = std::max(loudest, decibels(samples.subspan(at, window)));
    }
    return loudest;
}

float largestStep(Samples samples) {
    float largest = 0;
    for (size_t at = 1; at < samples.size(); ++at) largest = std::max(largest, std::abs(samples[at] - samples[at - 1]));
    return largest;
}

void expectSeamless(Samples samples, size_t moment) {
    const size_t near = moment / 20;
    // The jump from last sample to first may be no larger than the jumps already heard around the
    // seam. At 48,000 samples a second, moment is 4800 and near is 240, or 5 ms.
    const float usualStep = std::max(largestStep(samples.first(near)), largestStep(samples.last(near)));
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep) << "a click at the seam";
    EXPECT_GT(decibels(samples.last(near)), decibels(samples) - 20) << "a gap before the seam";
    EXPECT_GT(decibels(samples.first(near)), decibels(samples) - 20) << "a gap after the seam";
}

void expectClean(Samples samples, size_t moment, Use use) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.9) << "too near to clipping";
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002) << "an offset";
    EXPECT_NEAR(loudestMoment(samples, moment), -18, 8) << "out of step with the other levels";
    // A loop may start and end at full volume, so it skips the checks below.
    if (use.loops) return expectSeamless(samples, moment);
    EXPECT_NEAR(samples.front(), 0, 0.001) << "a hard start";
    EXPECT_LT(decibels(samples.last(moment / 50)), -55) << "a hard end";
}

TEST(Sounds, EveryClipIsCleanLevelAndSeamlessWhereItLoops) {
    const std::string assets = platform::findAssetFolder().value();
    for (const auto& [name, use] : clipsInUse(assets)) {
        SCOPED_TRACE(name);
        const Clip clip(assets + "/sounds/" + name + ".wav");
        EXPECT_EQ(clip.format.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        EXPECT_EQ(clip.format.channels, use.music ? 2 : 1);
        EXPECT_GT(clip.format.frames, use.music ? 30 * clip.format.samplerate : 0);
        for (const auto& channel : clip.channels) expectClean(channel, clip.format.samplerate / 10, use);
    }
}

}  // namespace
