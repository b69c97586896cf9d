/*
 * Turns one layer of a recipe into samples and mixes them into a track. The source is first read
 * into a set of checked values; an oscillator then computes the wave sample by sample, with pitch
 * and tremolo taken from the time within the lap. A layer that fills a looping track is rendered
 * twice and keeps the second lap, while others get an envelope. The result is scaled by its peak
 * and added at each start time.
 */
#include "Layer.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "Fields.h"
#include "Filter.h"

namespace bake {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double lowestHz = 20;
constexpr double highestHz = 9000;
constexpr double longestSeconds = 60;
constexpr double releaseSeconds = 0.015;

enum class Wave { Sine, Reed, Rumble, Hiss, Crackle };

const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},
                                           {"reed", Wave::Reed},
                                           {"rumble", Wave::Rumble},
                                           {"hiss", Wave::Hiss},
                                           {"crackle", Wave::Crackle}};

/// A slow swing of pitch or volume, written as [cycles a second, depth].
struct Sway {
    double rate = 0;
    double depth = 0;

    double at(double time) const { return 1 + depth * std::sin(fullTurn * rate * time); }
};

struct Layer {
    Wave wave;
    std::vector<double> hz;  // glides through these, evenly spaced in time
    double seconds;
    double resonance;
    double density;  // pops a second, of a crackle
    double attack;
    double halfLife;
    Sway wobble;
    Sway tremolo;

    // Glides by ratio, so equal times cover equal musical intervals: with hz [100, 400] over 2
    // seconds, second 1 gives place 0.5 and 100 * 4^0.5 = 200. A single frequency keeps the place
    // at 0 and the ratio at 1.
    double hzAt(double time) const {
        const double place = time / seconds * (hz.size() - 1);
        const auto from = static_cast<size_t>(place);
        const double to = hz[std::min(from + 1, hz.size() - 1)];
        return hz[from] * std::pow(to / hz[from], place - from) * wobble.at(time);
    }

    // Rises in a line to 1, halves with every half-life after the attack, and is drawn down
    // towards 0 over the release so that the end does not click. With an attack of 0.1 and a
    // half-life of 0.2, time 0.3 gives 0.5 before the release.
    double envelopeAt(double time) const {
        const double body = time < attack ? time / attack : std::exp2((attack - time) / halfLife);
        return body * std::min(1.0, (seconds - time) / releaseSeconds);
    }
};

Sway readSway(const Source& layer, std::string_view key) {
    if (!layer.has(key)) return {};
    const auto pair = layer[key].items();
    if (pair.size() != 2) layer[key].fail("must be [rate, depth]");
    // A depth below 1 keeps the swing above 0: at 0.7 it runs from 0.3 to 1.7, so a wobbling pitch
    // stays positive.
    return {numberWithin(pair[0], 0, 200), numberWithin(pair[1], 0, 0.7)};
}

Layer readLayer(const Source& source, double clipSeconds) {
    source.allow(
        {"wave", "hz", "at", "seconds", "gain", "resonance", "density", "attack", "halfLife", "wobble", "tremolo"});
    Layer layer{.wave = lookUp(waves, source["wave"].text(), source["wave"]),
                .seconds = numberWithin(source, "seconds", 0.01, longestSeconds, clipSeconds),
                .resonance = numberWithin(source, "resonance", 0.3, 50, Filter::flat),
                .density = numberWithin(source, "density", 1, 2000, 50),
                .attack = numberWithin(source, "attack", 0.001, longestSeconds, 0.003),
                .halfLife = numberWithin(source, "halfLife", 0.001, longestSeconds, longestSeconds),
                .wobble = readSway(source, "wobble"),
                .tremolo = readSway(source, "tremolo")};
    for (const Source& hz : source["hz"].items()) layer.hz.push_back(numberWithin(hz, lowestHz, highestHz));
    // `hzAt` and the oscillator both use the first frequency without a check.
    if (layer.hz.empty()) source["hz"].fail("is empty");
    return layer;
}

/// Plays a layer's wave. Each lap has the same noise and starts where the last left the filter.
class Oscillator {
public:
    Oscillator(const Layer& layer, unsigned seed)
        : layer_(layer),
          seed_(seed),
          filter_(layer.wave == Wave::Rumble ? Filter::Pass::Low : Filter::Pass::Band, layer.hz[0], layer.resonance) {}

    Samples lap() {
        random_.seed(seed_);
        Samples samples(framesIn(layer_.seconds));
        for (size_t at = 0; at < samples.size(); ++at) {
            const double time = static_cast<double>(at) / sampleRate;
            samples[at] = static_cast<float>(next(layer_.hzAt(time)) * layer_.tremolo.at(time));
        }
        return samples;
    }

private:
    double next(double hz) {
        // Adding up the phase, instead of computing it from the time, keeps the wave unbroken
        // while the pitch moves.
        phase_ += fullTurn * hz / sampleRate;
        // The two tones return before the filters, so resonance does not affect them.
        if (layer_.wave == Wave::Sine) return std::sin(phase_);
        if (layer_.wave == Wave::Reed) return std::sin(phase_) + std::sin(3 * phase_) / 3 + std::sin(5 * phase_) / 7;
        filter_.tune(hz);
        // A band filter alone leaves a fizz of treble that tires the ear.
        return mellow_(filter_(layer_.wave == Wave::Crackle ? pop() : noise()));
    }

    // The standard distributions differ between libraries, and the same sources must give the same bytes.
    double chance() { return static_cast<double>(random_()) / std::mt19937::max(); }
    double noise() { return 2 * chance() - 1; }
    // Each sample pops with a probability of density / sampleRate, which averages `density` pops a
    // second. The pop itself has a random height and sign.
    double pop() { return chance() * sampleRate < layer_.density ? noise() : 0; }

    // A reference, so the layer must outlive the oscillator.
    const Layer& layer_;
    unsigned seed_;
    std::mt19937 random_;
    Filter filter_;
    Filter mellow_{Filter::Pass::Low, 6500};
    double phase_ = 0;
};

std::vector<double> startsOf(const Source& source) {
    if (!source.has("at")) return {0};
    std::vector<double> starts;
    for (const Source& start : source["at"].items()) starts.push_back(numberWithin(start, 0, longestSeconds));
    return starts;
}

}  // namespace

void addLayer(Track& track, const Source& source, unsigned seed) {
    const Layer layer = readLayer(source, static_cast<double>(track.frames()) / sampleRate);
    Oscillator oscillator(layer, seed);
    Samples samples = oscillator.lap();
    // Without a length of its own the layer spans the whole loop, and its attack and half-life
    // have no effect.
    if (track.loops() && !source.has("seconds")) {
        // A steady bed: from the second lap on, the noise ends where it begins.
        samples = oscillator.lap();
    } else {
        for (size_t at = 0; at < samples.size(); ++at) {
            samples[at] *= static_cast<float>(layer.envelopeAt(static_cast<double>(at) / sampleRate));
        }
    }
    // A gain is the layer's peak, however much its filter took away.
    const double peak = peakOf(samples);
    // Also guards the division below. A short, sparse crackle can get here without a single pop.
    if (peak == 0) source.fail("is silent");
    const double gain = numberWithin(source, "gain", 0, 10, 1) / peak;
    for (const double start : startsOf(source)) track.add(samples, samples, framesIn(start), gain);
}

}  // namespace bake
