/*
 * Reads the attack's tuning values from JSON, each against its own bounds.
 */
#include "formats/AttackTuning.h"

#include "formats/TuningField.h"

namespace zephrun {

namespace {

AttackTuning::Span span(const TuningField& field, double most) {
    // The minimum is read first because it is the lower bound for the maximum. With a minimum of 2
    // and a limit of 20, the maximum must lie from 2 to 20.
    const double min = field["min"].number(0, most);
    return {static_cast<float>(min), static_cast<float>(field["max"].number(min, most))};
}

}  // namespace

AttackTuning AttackTuning::read(const platform::Json& json) {
    const TuningField file(json);
    return {.seconds = static_cast<float>(file["seconds"].integer(10, 600)),
            .turn = span(file["turn"], 20),
            .step = span(file["step"], 0.5),
            .damagePerSecond = span(file["damagePerSecond"], 10000),
            .reach = static_cast<float>(file["reach"].number(0.1, 4))};
}

}  // namespace zephrun
