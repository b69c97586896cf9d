/*
 * Plays the other player's part in a raid and in gift giving by sending the server's requests
 * directly. An attack is a chain of three: the first reply gives the victim's id, the second gives
 * the victim's village, and the last request reports what was done to it. Gifts need no earlier
 * reply; each is sent and then announced by a push notification.
 */
#include "rounds/Rival.h"

#include "protocol/KelpoApiConstants.h"
#include "protocol/ServicePaths.h"
#include "screens/gifts/GiftsSentData.h"

namespace rounds {

using Keys = KelpoApiConstants;

void Rival::attack() {
    constexpr int Raid = 10, Loot = 50'000;
    const Json victim = call(ServicePaths::GetNewOpponent)[Keys::profile_Atrribute][Keys::ATTRIBUTE_USER_ID];
    const Json village = call(ServicePaths::GetObjective,
                              Json::object({{Keys::ATTRIBUTE_OPP_USER_ID, victim}, {Keys::ATTRIBUTE_supplyCount, 1}}));
    Json ruins = Json::array();
    // A village whose list of buildings is empty leaves the ruins empty too, and the attack is
    // still reported.
    if (Json first = village[Keys::positions_Atrribute][size_t{0}]; first.isObject()) {
        ruins.push(first.set("isDamaged", true));
    }
    const Json damage = Json::object(
        {{Keys::positions_Atrribute, ruins}, {Keys::ATTRIBUTE_defenceData, village[Keys::ATTRIBUTE_defenceData]}});
    const bool isRaid = village[Keys::ATTRIBUTE_objective][size_t{0}].asInt() == Raid;
    // With objective 10 both coin fields carry 50,000. With another objective the first is 0,
    // while the earned coins stay at 50,000.
    call(ServicePaths::CallRaided, Json::object({{Keys::ATTRIBUTE_OPP_USER_ID, victim},
                                                 {Keys::isRaid_Atrribute, isRaid},
                                                 {Keys::Coins_Atrribute, isRaid ? Loot : 0},
                                                 {Keys::coinsEarned_Atrribute, Loot},
                                                 {Keys::profile_Atrribute, damage}}));
}

void Rival::sendGifts(const std::string& toSocialId, int64_t toUserId) {
    for (const int kind : {GiftsSentData::Gift_Coins, GiftsSentData::Gift_Energies}) {
        call(ServicePaths::SendGift, Json::object({{Keys::ATTRIBUTE_idType, Keys::ATTRIBUTE_fb_id},
                                                   {Keys::ATTRIBUTE_toUserId, Json::array({toSocialId})},
                                                   {Keys::ATTRIBUTE_giftId, kind}}));
        // The gift is addressed by the social id, the notification by the user id, so both must
        // belong to the same player.
        call(ServicePaths::SendPushNotification,
             Json::object({{Keys::ATTRIBUTE_USER_ID, toUserId},
                           {Keys::ATTRIBUTE_additionalData, Json::object({{Keys::ATTRIBUTE_giftId, kind}})}}));
    }
}

}  // namespace rounds
