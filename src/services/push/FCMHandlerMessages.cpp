/*
 * Sorts incoming push messages by the current scene and by what they are about. In the village, a
 * gift notice leads to a request for the gifts, and an attack on the player or on the opponent on
 * screen becomes a banner. In other scenes, attack messages mark the revenge log as unseen, and an
 * attack on the player is kept for the village if the start-up reply has already been applied.
 * Values arrive as texts, so text and number supply defaults for absent ones.
 */
#include <strings.h>

#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/LateSave.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/SceneLoader.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/PushTypes.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "services/push/FCMHandler.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;
using Message = sdk::Push::Message;
using enum NOTIFICATION_TYPE;
using namespace PushTypes;

std::string text(const Message& data, std::string_view key, const char* absent = "") {
    const auto entry = data.find(key);
    return entry == data.end() ? absent : entry->second;
}

/// -1 when it is absent, 0 when it is no number.
int64_t number(const Message& data, std::string_view key) {
    return parseNumber(text(data, key, "-1")).value_or(0);
}

// The attacker's key is a parameter because the two kinds of message use the ids differently:
// ATTRIBUTE_USER_ID names the attacker when the player was hit, but the victim when the opponent
// was.
NOTIFICATIN_DATA report(const Message& data, NOTIFICATIN_DATA::Village village, const char* attackerKey,
                        NOTIFICATION_TYPE attack, NOTIFICATION_TYPE raid) {
    // Case does not matter, so True counts as well. An absent or different text makes it an
    // attack.
    const bool isRaid = strcasecmp(text(data, Keys::isRaid_Atrribute).c_str(), "true") == 0;
    return {.notifcationType = isRaid ? raid : attack,
            .profileJson = text(data, Keys::positions_Atrribute),
            .userId = text(data, attackerKey),
            .userName = text(data, Keys::ATTRIBUTE_name),
            .coinsStolen = text(data, Keys::Coins_Atrribute, "0"),
            .picUrl = text(data, Keys::ATTRIBUTE_picUrl),
            .defenceData = text(data, Keys::ATTRIBUTE_defenceData),
            .avtarId = static_cast<AVTAR_ID>(parseNumber<int>(text(data, Keys::ATTRIBUTE_avtar)).value_or(0)),
            .village = village};
}

void showBanner(NOTIFICATIN_DATA banner) {
    InGameNotifcationmanager::Instance().addNotification(std::move(banner));
}

void playerWasAttacked(const Message& data, void (*deliver)(NOTIFICATIN_DATA)) {
    const PlayerProfile& player = PlayerProfile::getInstace();
    // A report counts only for the village the player has now: when CurrentXp is 13, one sent for
    // 12 is dropped. So is any report while the user id is 0.
    if (number(data, Keys::ATTRIBUTE_UrXP) != player.CurrentXp() || player.UserId() == 0) return;
    // Comes after the check, so that a dropped report leaves the save alone.
    LateSave::Instance().noteAttackOnPlayer();
    deliver(report(data, {player.UserId(), player.CurrentXp()}, Keys::ATTRIBUTE_USER_ID, NOTIFICATION_ATTACKED_USER,
                   NOTIFICATION_RAIDED_USER));
}

void opponentWasAttacked(const Message& data) {
    const OppProfileData& opponent = OppProfileData::getInstace();
    const bool isOnScreen = number(data, Keys::ATTRIBUTE_USER_ID) == opponent.UserId() &&
                            number(data, Keys::ATTRIBUTE_opponentXP) == opponent.CurrentXp();
    // When the attacker's id is the player's own, no banner is shown.
    const bool wasOwnAttack = number(data, Keys::ATTRIBUTE_OPP_USER_ID) == PlayerProfile::getInstace().UserId();
    if (!isOnScreen || wasOwnAttack) return;
    showBanner(report(data, {opponent.UserId(), opponent.CurrentXp()}, Keys::ATTRIBUTE_OPP_USER_ID,
                      NOTIFICATION_ATTACKED_OPP, NOTIFICATION_RAIDED_OPP));
}

void fetchAnnouncedGift(const Json& notice) {
    if (notice[Keys::ATTRIBUTE_type].asInt() != GiftNotice) return;
    const bool forInviter = notice[Keys::ATTRIBUTE_giftId].asInt() == GiftsSentData::Gift_Return_Gift_Energies;
    HttpRequestHandler::Instance().addHttpRequest(forInviter ? HTTP_STATE::RECIEVE_GIFTS_WITH_USER_ID_BACKROUND
                                                             : HTTP_STATE::RECIEVE_GIFTS_BACKGROUND);
}

void receiveInVillage(const Message& data) {
    // Additional data that parses as JSON settles the message: it goes to the gift check, and the
    // attack types below are not looked at, even if the notice turns out to be of another type.
    if (const auto notice = Json::parse(text(data, Keys::ATTRIBUTE_additionalData))) return fetchAnnouncedGift(*notice);
    const int64_t type = number(data, Keys::ATTRIBUTE_type);
    if (type == AboutPlayer) playerWasAttacked(data, showBanner);
    if (type == AboutOpponent) opponentWasAttacked(data);
}

/// An attack before the start-up reply is in that reply, whose log must then count as unseen.
void receiveElsewhere(const Message& data) {
    // An absent type reads as -1; only a text that is no number is logged here.
    const auto type = parseNumber<int>(text(data, Keys::ATTRIBUTE_type, "-1"));
    if (!type) return Log::debug("Notification type is no number");
    if (type != AboutPlayer && type != AboutOpponent) return;
    Preferences::setInt(PlayerProfile::VisitedRevengeLogsKey, 0);
    Preferences::save();
    // The back end drops the reports that its start-up reply counts. A later one is news to the village, whose next
    // save would otherwise undo the attack.
    if (type == AboutPlayer && FCMHandler::isProfileCurrent)
        playerWasAttacked(data, InGameNotifcationmanager::keepForVillage);
}

}  // namespace

void FCMHandler::OnMessageReceived(const Message& data) {
    try {
        const bool inVillage = SceneLoader::currentScene() == SceneLoader::SCENE_GAMEPLAY;
        inVillage ? receiveInVillage(data) : receiveElsewhere(data);
    } catch (const std::exception& problem) {
        // A message that fails is logged and dropped, so that no standard exception reaches the
        // caller of the push handler.
        Log::warning("Notification {}", problem.what());
    }
}

}  // namespace zephrun
