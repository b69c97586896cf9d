/*
 * Builds the links that players share and reads the invitations that arrive through them.
 * invitePayload packs the inviter's details into compressed text, and one of the four link methods
 * puts a payload into an address whose path code tells the kinds apart. In the other direction,
 * OnDynamicLink cuts the payload out of an address, unpacks it and adds the invitation to the
 * profile.
 */
#include <fmt/core.h>

#include "backend/requests/Zip.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Encoding.h"
#include "protocol/KelpoApiConstants.h"
#include "sdk/Settings.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/push/FCMHandler.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;

// The host is used twice, for the outer address and for the one inside its link parameter. The
// link type travels as DevId.
std::string link(std::string_view code, std::string_view payload, std::string_view linkType) {
    return fmt::format("https://{0}/?link=https://{0}/{1}/?InvitedBy={2}&DevId={3}&apn=com.kelpo.zephrun&amv=0",
                       Settings::current().linkHost, code, payload, linkType);
}

/// Empty when the link has none. On its way a link may be escaped in part or whole, and its inner link once more.
std::string payloadOf(const std::string& url) {
    constexpr std::string_view Marker = "?InvitedBy=";
    // Two rounds undo both layers: %253D becomes %3D and then =.
    const std::string plain = percentDecode(percentDecode(url));
    // The last marker counts, so an address that wraps another yields the inner payload.
    const size_t marker = plain.rfind(Marker);
    if (marker == std::string::npos) return {};
    const size_t start = marker + Marker.size();
    // From InvitedBy=abc&DevId=x this returns abc. When no delimiter follows, find_first_of gives
    // npos, and substr takes all that is left.
    return plain.substr(start, plain.find_first_of("&?#", start) - start);
}

}  // namespace

std::string FCMHandler::invitePayload() {
    const Json sender = PlayerProfile::getInstace().senderJson();
    Json payload = Json::object({{Keys::ATTRIBUTE_type, FBInvitationData::Type_App_Invite}});
    for (const char* key : {Keys::ATTRIBUTE_USER_ID, Keys::ATTRIBUTE_avtar, Keys::ATTRIBUTE_fb_id,
                            Keys::ATTRIBUTE_picUrl, Keys::ATTRIBUTE_name}) {
        // Details that the sender's data lacks are left out of the payload.
        if (sender.has(key)) payload.set(key, sender[key]);
    }
    return Zip::CompressToString(payload.dump());
}

std::string FCMHandler::getCustomInviteUri(std::string_view payload, std::string_view linkType) {
    return link("1Crm", payload, linkType);
}

std::string FCMHandler::getCustomRaidUri(std::string_view payload, std::string_view linkType) {
    return link("ib87", payload, linkType);
}

std::string FCMHandler::getCustomAttackUri(std::string_view payload, std::string_view linkType) {
    return link("Eit5", payload, linkType);
}

std::string FCMHandler::getCustomLevelUPUri(std::string_view payload, std::string_view linkType) {
    return link("Sohr", payload, linkType);
}

void FCMHandler::share() {
    FacebookManager::share(SHARE_TITLE,
                           SHARE_MSG + "\n" + getCustomInviteUri(invitePayload(), FBInvitationData::Type_App_Invite));
    // Counts that sharing was asked for; whether the player sent anything is not checked.
    CustomAnalytics::Instance().FriendInviteSent();
}

void FCMHandler::OnDynamicLink(const std::string& url) {
    const Json payload = Zip::readObject(payloadOf(url)).value_or(Json());
    // The type inside the payload decides; the path code and DevId are not looked at.
    if (payload[Keys::ATTRIBUTE_type].asString() != FBInvitationData::Type_App_Invite) return;

    FBInvitationData invitation;
    invitation.setType(FBInvitationData::Type_App_Invite);
    invitation.setFromUserId(Util::readInteger(payload[Keys::ATTRIBUTE_USER_ID]));
    invitation.setAvtar(payload[Keys::ATTRIBUTE_avtar].asInt());
    invitation.setName(payload[Keys::ATTRIBUTE_name].asString());
    invitation.setPicUrl(payload[Keys::ATTRIBUTE_picUrl].asString());
    invitation.setFb_Id(payload[Keys::ATTRIBUTE_fb_id].asString());
    PlayerProfile::addInvite(invitation);
}

}  // namespace zephrun
