/*
 * Converts one sent gift to a JSON object and back; both directions use the same two keys, so a
 * change to one method must be matched in the other.
 */
#include "screens/gifts/GiftsData.h"

#include "core/util/Util.h"
#include "protocol/KelpoApiConstants.h"

namespace zephrun {

using Keys = KelpoApiConstants;

Json GiftsData::getJson() const {
    return Json::object({{Keys::ATTRIBUTE_USER_ID, userId}, {Keys::ATTRIBUTE_time, timeSent}});
}

void GiftsData::setJson(const Json& json) {
    userId = json[Keys::ATTRIBUTE_USER_ID].asInt64();
    timeSent = Util::readInteger(json[Keys::ATTRIBUTE_time]);
}

}  // namespace zephrun
