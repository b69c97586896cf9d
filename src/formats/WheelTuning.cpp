/*
 * Reads the daily wheel's prizes in the order of the list, and throws on an unknown kind, a reward
 * out of range or a wrong number of prizes.
 */
#include "formats/WheelTuning.h"

#include "formats/TuningField.h"
#include "platform/data/EnumNames.h"

namespace zephrun {

WheelTuning WheelTuning::read(const platform::Json& json) {
    const TuningField list = TuningField(json)["prizes"];
    WheelTuning wheel;
    for (const TuningField& prize : list.items()) {
        const auto type = platform::enumValue<SpinItemType>(prize["type"].text());
        if (!type) prize["type"].fail("is no kind of prize");
        // A defence gets 0 without a look at "reward", so that key may be absent there; the other
        // kinds must have it.
        wheel.prizes.push_back(
            {*type, type == SpinItemType::TYPE_DEFENCE ? 0 : prize["reward"].integer(1, 100'000'000)});
    }
    if (wheel.prizes.size() != Wedges) list.fail("needs one prize for each wedge");
    return wheel;
}

}  // namespace zephrun
