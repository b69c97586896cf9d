/*
 * Handles the replies about gifts, friends and a newly connected account, and passes their data on
 * to the player's profile. Which gift was sent or collected is read from the reply's extra data,
 * not from its JSON. Some replies lead to further requests: a sent gift to a notice for its
 * receiver, a connected account to the player's picture and the friends.
 */
#include "backend/replies/Replies.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/PushTypes.h"
#include "screens/invites/FacebookLoginIngame.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/social/FacebookManager.h"

namespace zephrun::Replies {

using Keys = KelpoApiConstants;

void giftSent(const Reply& reply) {
    const Json gift = reply.extra[Keys::ATTRIBUTE_Gift];
    const Json& kind = gift[Keys::ATTRIBUTE_giftId];
    // A kind other than coins is logged as energy.
    CustomAnalytics::Instance().sendGift(kind.asInt() == GiftsSentData::Gift_Coins ? "Coins" : "Energy");
    sendGiftNotice(gift[Keys::ATTRIBUTE_giftOtherInformation][Keys::ATTRIBUTE_toUserId], kind);
}

void sendGiftNotice(const Json& receiverId, const Json& giftId) {
    const Json notice = Json::object({{Keys::ATTRIBUTE_type, PushTypes::GiftNotice},
                                      {Keys::ATTRIBUTE_USER_ID, receiverId},
                                      {Keys::ATTRIBUTE_giftId, giftId}});
    // No callback is given, so nothing here waits for the reply. The notice itself travels as
    // extra data.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::SEND_NOTIFICATION_FOR_FRIEND_GIFT, {}, {},
                                                  {{Keys::ATTRIBUTE_additionalData, notice}});
}

void giftsArrived(const Reply& reply) {
    PlayerProfile::setGiftsReceieved(reply.json[Keys::ATTRIBUTE_gifts], false);
}

void giftsCollected(const Reply& reply) {
    PlayerProfile::consumeGifts(reply.extra[Keys::ATTRIBUTE_Gift][Keys::ATTRIBUTE_giftAutoIds]);
}

// Builds the whole list before handing it over, so the profile is not given a half-read one. A
// reply without entries hands over an empty list.
void friendsArrived(const Reply& reply) {
    std::vector<FB_FREIND> friends;
    for (const Json& entry : reply.json[Keys::Data_ATTRIBUTE].items()) {
        friends.push_back({entry[Keys::ATTRIBUTE_USER_ID].asInt64(), entry[Keys::ATTRIBUTE_fb_id].asString(),
                           entry[Keys::ATTRIBUTE_name].asString(), entry[Keys::ATTRIBUTE_picUrl].asString(),
                           static_cast<AVTAR_ID>(entry[Keys::ATTRIBUTE_avtar].asInt())});
    }
    PlayerProfile::getInstace().setFriends(std::move(friends));
}

void accountConnected(const Reply&) {
    PlayerProfile& player = PlayerProfile::getInstace();
    HttpRequestHandler& handler = HttpRequestHandler::Instance();
    // The profile itself receives the picture. shared_from_this shares its ownership, which keeps
    // it alive for as long as the request holds the pointer.
    if (player.isPicUrlAvailable())
        handler.addHttpRequest(HTTP_STATE::DOWNLOAD_PROFILE_IMAGE, player.shared_from_this());
    // The rewards and the friends depend on a Facebook login; the picture requested above does
    // not.
    if (!FacebookManager::isLoggedIn()) return;
    RewardPopupHandler::Instance().setRewards({{REWARD_TYPE::COINS, FacebookLoginIngame::FB_LOGIN_COINS},
                                               {REWARD_TYPE::INGAME_GIFTS, FacebookLoginIngame::FB_LOGIN_GIFTS},
                                               {REWARD_TYPE::ENERGIES, FacebookLoginIngame::FB_LOGIN_ENERGIES}});
    handler.addHttpRequest(HTTP_STATE::GET_FRIENDS_BACKGROUND);
}

}  // namespace zephrun::Replies
