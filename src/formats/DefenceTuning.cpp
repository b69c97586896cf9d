/*
 * Reads the tuning of the defences from JSON, with the chopper's and the balloons' values in
 * nested objects.
 */
#include "formats/DefenceTuning.h"

#include "formats/TuningField.h"

namespace zephrun {

DefenceTuning DefenceTuning::read(const platform::Json& json) {
    const TuningField file(json);
    // The shared lower bound of 0.5 keeps healths, ranges, speeds and the fuse above zero. The
    // attack pause is a whole number with bounds of its own, so it does not go through here.
    const auto upTo = [](const TuningField& field, double most) { return static_cast<float>(field.number(0.5, most)); };
    return {.wallHealth = upTo(file["wallHealth"], 10000),
            .chestHealth = upTo(file["chestHealth"], 10000),
            .reAttackSeconds = file["reAttackSeconds"].integer(1, 60),
            .chopperRange = upTo(file["chopper"]["range"], 30),
            .chopperSpeedInRange = upTo(file["chopper"]["speedInRange"], 30),
            .chopperSpeed = upTo(file["chopper"]["speed"], 30),
            .teslaRange = upTo(file["teslaRange"], 30),
            .balloonSpeed = upTo(file["balloons"]["speed"], 30),
            .balloonFuseSeconds = upTo(file["balloons"]["fuseSeconds"], 10)};
}

}  // namespace zephrun
