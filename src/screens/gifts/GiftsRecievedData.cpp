/*
 * Fills one waiting gift from the back end's JSON and flags its kind as not yet visited, which the
 * gifts popup reads for its badges. The gift's own ids are at the top level, while the sender's
 * details come from a nested object.
 */
#include "screens/gifts/GiftsRecievedData.h"

#include "core/records/PlayerProfile.h"
#include "protocol/KelpoApiConstants.h"

namespace zephrun {

void GiftsRecievedData::setJson(const Json& gift) {
    using Keys = KelpoApiConstants;
    giftAutoId = gift[Keys::ATTRIBUTE_giftAutoId].asInt();
    giftId = gift[Keys::ATTRIBUTE_giftId].asInt();

    const Json& sender = gift[Keys::ATTRIBUTE_giftOtherInformation];
    userID = sender[Keys::ATTRIBUTE_USER_ID].asInt64();
    avtar = static_cast<AVTAR_ID>(sender[Keys::ATTRIBUTE_avtar].asInt());
    fbId = sender[Keys::ATTRIBUTE_fb_id].asString();
    userName = sender[Keys::ATTRIBUTE_name].asString();
    picUrl = sender[Keys::ATTRIBUTE_picUrl].asString();

    // Reading a gift thus changes the profile too: a giftId of 1 makes the energies unvisited
    // again, even if the player had looked at them before.
    if (giftId == GiftsSentData::Gift_Energies) {
        PlayerProfile::visitedenergiesGiftRecived = false;
    } else {
        PlayerProfile::visitedcoinsGiftRecived = false;
    }
}

}  // namespace zephrun
