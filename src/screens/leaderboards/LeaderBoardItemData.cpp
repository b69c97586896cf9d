/*
 * Reads one leaderboard entry from JSON; rank, starCount and xp are kept as text, so code that
 * needs a number, such as the choice of a medal, has to parse it.
 */
#include "screens/leaderboards/LeaderBoardItemData.h"

#include "protocol/KelpoApiConstants.h"

namespace zephrun {

void LeaderBoardItemData::setJson(const Json& json) {
    using Keys = KelpoApiConstants;
    userID = json[Keys::ATTRIBUTE_USER_ID].asInt64();
    picUrl = json[Keys::ATTRIBUTE_picUrl].asString();
    starCount = json[Keys::ATTRIBUTE_value].asString();
    name = json[Keys::ATTRIBUTE_name].asString();
    xp = json[Keys::ATTRIBUTE_XP_LVL].asString();
    rank = json[Keys::ATTRIBUTE_rank].asString();
    avtar = static_cast<AVTAR_ID>(json[Keys::ATTRIBUTE_avtar].asInt());
}

}  // namespace zephrun
