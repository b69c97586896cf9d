/*
 * Filters a signal sample by sample. Each call updates two stored values from which the next one
 * continues, so samples must come in order, and a new frequency takes effect without clearing
 * them.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "Track.h"

namespace bake {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    enum class Pass { Low, Band, High };
    static constexpr double flat = std::numbers::sqrt2 / 2;

    Filter(Pass pass, double hz, double resonance = flat) : pass_(pass), damping_(1 / resonance) { tune(hz); }

    void tune(double hz) { step_ = std::tan(std::numbers::pi * hz / sampleRate); }

    double operator()(double in) {
        // Solved directly for this sample, because the band and low outputs that it depends on are
        // themselves computed from it.
        const double high = (in - (damping_ + step_) * band_ - low_) / (1 + step_ * (damping_ + step_));
        const double band = band_ + step_ * high;
        const double low = low_ + step_ * band;
        band_ = band + step_ * high;
        low_ = low + step_ * band;
        return pass_ == Pass::Low ? low : pass_ == Pass::Band ? band : high;
    }

private:
    Pass pass_;
    double damping_;
    double step_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace bake
