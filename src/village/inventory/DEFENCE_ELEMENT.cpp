/*
 * Creates a defence's record and converts the fields common to both kinds of record to and from
 * JSON.
 */
#include "village/inventory/DEFENCE_ELEMENT.h"

#include "protocol/KelpoApiConstants.h"
#include "village/inventory/SINGLE_USE_DEFENCE_ELEMENT.h"
#include "village/inventory/TIME_DEFENCE.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;
constexpr std::string_view FlipKey = "flipId";

}  // namespace

std::shared_ptr<DEFENCE_ELEMENT> DEFENCE_ELEMENT::create(DEFENCE_TYPE type, DEFENCE_STATE state) {
    // The class is settled here for good: setJson can change `type` but not the object's class, so
    // a loader has to read the type first.
    if (isTimedDefence(type)) return std::make_shared<TIME_DEFENCE>(type, state);
    return std::make_shared<SINGLE_USE_DEFENCE_ELEMENT>(type, state);
}

Json DEFENCE_ELEMENT::getJson() const {
    return Json::object(
        {{Keys::ATTRIBUTE_type, type}, {Keys::ATTRIBUTE_state, state}, {Keys::ATTRIBUTE_id, id}, {FlipKey, flipId}});
}

void DEFENCE_ELEMENT::setJson(const Json& json) {
    type = static_cast<DEFENCE_TYPE>(json[Keys::ATTRIBUTE_type].asInt());
    state = static_cast<DEFENCE_STATE>(json[Keys::ATTRIBUTE_state].asInt());
    // A missing id or flip keeps the value already held.
    id = json[Keys::ATTRIBUTE_id].asInt64(id);
    flipId = json[FlipKey].asInt(flipId);
}

}  // namespace zephrun
