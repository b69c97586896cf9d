/*
 * Runs the chain of replies that starts the game. The first reply fills the player's record, hands
 * the server's settings to the services and may end the chain at a blocking screen. Otherwise an
 * open invitation is rewarded or the first gifts are fetched, and both ways meet again in
 * `updateAccountOrLoad`. The chain moves on only by queuing the next request or loading the game,
 * so a path that does neither stops the start.
 */
#include "backend/replies/Replies.h"
#include "backend/requests/HttpRequest.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/BlockedUiHandler.h"
#include "core/startup/ForceUpdateUI.h"
#include "platform/data/Log.h"
#include "platform/device/Device.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/push/FCMHandler.h"
#include "services/social/FacebookManager.h"
#include "services/store/Purchaser.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun::Replies {

namespace {

using Keys = KelpoApiConstants;

// Needs both a login and a social id in the profile; a login alone still counts as a guest.
bool playsWithAccount() {
    return FacebookManager::isLoggedIn() && !PlayerProfile::getInstace().FB_ID().empty();
}

void handOnConfig(const Json& config) {
    AdsManager::setConfig(config[Keys::ATTRIBUTE_AdsConstants]);
    RewardTimeChecker::setConfig(config[Keys::ATTRIBUTE_TimeRewardConstants]);
    Purchaser::Instance().setConfig(config[Keys::ATTRIBUTE_ShopConstants]);
    // Passed on only when present, so settings without the hashes leave the loader's earlier ones
    // in place.
    if (config.has("AssetHashSet")) LoadAssetBundle::setkeyHashOnlineConfig(config["AssetHashSet"]);
}

/// True when the game must not go on, and says so.
bool showStopScreen(const Json& config) {
    // Versions are decimal numbers: 1.10 is older than 1.9.
    if (config["Version"].asDouble() > Json(Device::appVersion()).asDouble()) {
        ForceUpdateUI::Instance().enableBlockui();
        return true;
    }
    // Maintenance and a blocked player share one screen. The flag tells them apart, and
    // maintenance wins when both hold.
    const bool maintenance = config[Keys::ATTRIBUTE_MAINTAINANCE].asBool();
    if (!maintenance && !PlayerProfile::getInstace().IsBlocked()) return false;
    BlockedUiHandler::Instance().enableBlockui(maintenance);
    return true;
}

// Queues exactly one request, and the reply to either carries the chain on.
void rewardInviterOrFetchGifts() {
    PlayerProfile& player = PlayerProfile::getInstace();
    // A guest's invitation stays pending.
    const auto invitation = playsWithAccount() ? player.getAppInviteData() : std::nullopt;
    if (invitation) Log::debug("app invite found ");
    Log::debug("PlayerProfile.getInstace().InviteRewardGiven {}", player.InviteRewardGiven());
    Log::debug("FacebookManager.Instance.isLoggedIn() {}", FacebookManager::isLoggedIn());

    HttpRequestHandler& handler = HttpRequestHandler::Instance();
    if (!invitation) return handler.addHttpRequest(HTTP_STATE::RECIEVE_GIFTS_WITH_USER_ID);
    // The gift is addressed to the inviter, as a list with one id. It travels as extra data, so
    // `inviterRewarded` can read the same receiver and gift id when the reply comes.
    const Json gift = Json::object({{Keys::ATTRIBUTE_toUserId, Json::array({invitation->FromUserId()})},
                                    {Keys::ATTRIBUTE_giftId, GiftsSentData::Gift_Return_Gift_Energies},
                                    {Keys::ATTRIBUTE_giftOtherInformation, player.senderJson()}});
    handler.addHttpRequest(HTTP_STATE::SEND_GIFT_WITH_USER_ID, {}, {}, {{Keys::ATTRIBUTE_Gift, gift}});
}

// A guest loads the game at once. An account is updated first, and the game loads at the end of
// the requests which that reply sets off.
void updateAccountOrLoad() {
    if (!playsWithAccount()) return HttpRequest::loadGame();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_FB_DATA);
}

}  // namespace

void startUp(const Reply& reply) {
    PlayerProfile& player = PlayerProfile::getInstace();
    // Comes first, because the log line, the logout check, the stop screen and the invitation all
    // read this record.
    player.setData(reply.json, true, false, true);
    FCMHandler::isProfileCurrent = true;
    // Never the reply itself, which may hold tokens.
    Log::debug("Started as user {} at level {}", player.UserId(), player.CurrentXp());
    // A login that the profile knows nothing of is ended. `playsWithAccount` is false in that case
    // even before the logout takes effect, since the social id is empty.
    if (FacebookManager::isLoggedIn() && player.FB_ID().empty()) FacebookManager::Instance().CallFBLogout();

    const bool hasConfig = reply.json.has(Keys::ATTRIBUTE_Config);
    const Json& config = reply.json[Keys::ATTRIBUTE_Config];
    if (hasConfig) handOnConfig(config);
    // Asked even when the reply has no settings, because a blocked player must be stopped then
    // too.
    if (showStopScreen(config)) return;
    // Without settings analytics stay on; with them the server's switch decides.
    CustomAnalytics::Instance().InitKelpoAnalytics(!hasConfig || config["isAnalaticsEnabled"].asBool());
    rewardInviterOrFetchGifts();
}

void inviterRewarded(const Reply& reply) {
    // Asked again here, since the player may have signed out while the request was under way. The
    // reward is then not marked as given.
    if (playsWithAccount()) PlayerProfile::getInstace().setInviteRewardGiven(true);
    updateAccountOrLoad();
    const Json gift = reply.extra[Keys::ATTRIBUTE_Gift];
    // One notice goes to each receiver in the list; the gift itself has already been sent by the
    // request.
    for (const Json& inviter : gift[Keys::ATTRIBUTE_toUserId].items()) {
        sendGiftNotice(inviter, gift[Keys::ATTRIBUTE_giftId]);
    }
}

void firstGiftsArrived(const Reply& reply) {
    // Stored before the next step, which may load the game straight away.
    PlayerProfile::setGiftsReceieved(reply.json[Keys::ATTRIBUTE_gifts], true);
    updateAccountOrLoad();
}

}  // namespace zephrun::Replies
