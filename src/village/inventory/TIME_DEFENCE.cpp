/*
 * Adds a start time to a placed record and works out from its age, whenever the record is read,
 * whether it is still in action.
 */
#include "village/inventory/TIME_DEFENCE.h"

#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "protocol/KelpoApiConstants.h"

namespace zephrun {

int64_t TIME_DEFENCE::lifeSpan() {
    return PlayerProfile::TIME_DEFNCE_MAX_TIME_IN_HOURS * Util::HOURS_TO_MILLISECEOND;
}

int64_t TIME_DEFENCE::ageOf(int64_t start) {
    // A difference of two int64_t could overflow for an extreme start; in double it cannot, and
    // the result is then brought back into range.
    return saturate(static_cast<double>(Util::getCurrentMillis()) - static_cast<double>(start));
}

void TIME_DEFENCE::setPostion(int newRow, int newCol, int newSizeX, int newSizeY, bool isSetTime) {
    if (isSetTime) startTime = Util::getCurrentMillis();
    PlacedDefenceElement::setPostion(newRow, newCol, newSizeX, newSizeY, isSetTime);
}

Json TIME_DEFENCE::getJson() const {
    Json json = PlacedDefenceElement::getJson();
    json.set(KelpoApiConstants::ATTRIBUTE_time, startTime);
    return json;
}

void TIME_DEFENCE::setJson(const Json& json) {
    PlacedDefenceElement::setJson(json);
    startTime = json[KelpoApiConstants::ATTRIBUTE_time].asInt64();
    // Comes after the base's reading, so that the age has the last word over the stored state.
    if (ageOf(startTime) < lifeSpan()) setDefenceState(DEFENCE_STATE::DEFENCE_IN_ACTION);
}

// With its start time left, it would be read back as placed.
void TIME_DEFENCE::returnToStock() {
    PlacedDefenceElement::returnToStock();
    startTime = 0;
}

}  // namespace zephrun
