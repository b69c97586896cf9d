/*
 * Holds the pieces from which request bodies are put together. Each piece is a function that
 * writes its keys when a body is built, so it reads the records of player, opponent and game as
 * they are at that moment. Small factories make a piece from a key and a getter, and `group` and
 * `unlessEmpty` combine pieces into larger ones. Others take their values from the extra data that
 * travels with the request. A few also change a record while they write, so building the same body
 * twice can give different results.
 */
#include "backend/requests/BodyFields.h"

#include "attack/hud/InGameHudController.h"
#include "attack/result/ResultScreenHandler.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "protocol/KelpoApiConstants.h"
#include "services/analytics/AnalyticsData.h"
#include "services/social/FacebookManager.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun::BodyFields {

namespace {

using Keys = KelpoApiConstants;

PlayerProfile& player() {
    return PlayerProfile::getInstace();
}

OppProfileData& opponent() {
    return OppProfileData::getInstace();
}

std::string displayName() {
    return Util::getUserName(player().UserId(), player().Name());
}

bool isRaid() {
    return GameEngine::Instance().attackMode == ATTACK_MODE::MODE_RAID;
}

/// A key whose value is asked for at each send.
template <class Get>
BodyField value(const char* key, Get get) {
    // Only the pointer to the key is kept, so the key must outlive the field, as literals and
    // static constants do. The getter runs anew for each body.
    return [key, get](Json& body, const ExtraData&) { body.set(key, get()); };
}

template <class Getter>
BodyField ofPlayer(const char* key, Getter getter) {
    // The record is looked up inside the lambda. These fields are globals set up before the
    // program proper starts, and an outer lookup would create the record that early.
    return value(key, [getter] { return (player().*getter)(); });
}

BodyField ofHandler(const char* key, std::string (HttpRequestHandler::*getter)() const) {
    return value(key, [getter] { return (HttpRequestHandler::Instance().*getter)(); });
}

BodyField storedTime(const char* key) {
    return value(key, [key] { return Util::storedTime(key); });
}

}  // namespace

BodyField constant(const char* key, Json json) {
    // The value is kept inside the field and copied into each body, so the field can be used any
    // number of times.
    return value(key, [json = std::move(json)] { return json; });
}

BodyField group(std::vector<BodyField> fields) {
    return [fields = std::move(fields)](Json& body, const ExtraData& extra) {
        // Fields write in the order of the list, into the same body.
        for (const BodyField& field : fields) field(body, extra);
    };
}

BodyField unlessEmpty(BodyField field) {
    return [field = std::move(field)](Json& body, const ExtraData& extra) {
        // The field writes into a scratch object first, because its keys are not known beforehand.
        // Each key is then judged by itself: from a group with an empty picture address and a
        // filled name, only the name reaches the body.
        Json written;
        field(written, extra);
        for (const auto& [key, text] : written.members()) {
            if (!text.asString().empty()) body.set(key, text);
        }
    };
}

const BodyField appId = ofHandler(Keys::ATTRIBUTE_APP_ID, &HttpRequestHandler::getAppID);
const BodyField secretKey = ofHandler(Keys::ATTRIBUTE_SECRET_KEY, &HttpRequestHandler::getSecretKey);
// A fixed text, sent as it is even for a player who has signed in.
const BodyField mode = constant(Keys::ATTRIBUTE_Mode, "Guest");
const BodyField userId = ofPlayer(Keys::ATTRIBUTE_USER_ID, &PlayerProfile::UserId);

const BodyField name = ofPlayer(Keys::ATTRIBUTE_name, &PlayerProfile::Name);
// Writes the same key as `name`, but with the text that `getUserName` makes from id and name. A
// body should hold only one of the two.
const BodyField shownName = value(Keys::ATTRIBUTE_name, displayName);
const BodyField picUrl = ofPlayer(Keys::ATTRIBUTE_picUrl, &PlayerProfile::PicUrl);
const BodyField socialId = ofPlayer(Keys::ATTRIBUTE_fb_id, &PlayerProfile::FB_ID);
const BodyField avatar = ofPlayer(Keys::ATTRIBUTE_avtar, &PlayerProfile::SelectedAvtar);
// The level sent is `CurrentXp`, the same value by which the village is chosen.
const BodyField level = ofPlayer(Keys::ATTRIBUTE_XP_LVL, &PlayerProfile::CurrentXp);
const BodyField coins = ofPlayer(Keys::Coins_Atrribute, &PlayerProfile::Coins);
const BodyField energies = ofPlayer(Keys::Energies_Atrribute, &PlayerProfile::CurrentEnergies);
const BodyField giftBoxes = ofPlayer(Keys::ATTRIBUTE_INGAME_GIFTS_COUNT, &PlayerProfile::IngameGiftsCount);
const BodyField positions = ofPlayer(Keys::positions_Atrribute, &PlayerProfile::getPostionsJson);
const BodyField standingCount =
    ofPlayer(Keys::BuildingsAvailableToDestory_Atrribute, &PlayerProfile::getCountOfBuildingAvailableToDestroy);
const BodyField inviteRewardGiven = ofPlayer(Keys::ATTRIBUTE_InviteRewardGiven, &PlayerProfile::InviteRewardGiven);
const BodyField countryFilter = ofPlayer(Keys::ATTRIBUTE_filter, &PlayerProfile::Country);
// Two switches under two keys, kept together so that a body cannot send one without the other.
const BodyField notificationSwitches =
    group({ofPlayer(Keys::ATTRIBUTE_NotifyMe, &PlayerProfile::NotifyMe),
           ofPlayer(Keys::ATTRIBUTE_NotifyMeGeneral, &PlayerProfile::NotifyMeGeneral)});
const BodyField defences = value(Keys::ATTRIBUTE_defenceData, [] { return DefenceManager::getJson(); });
const BodyField sentGifts =
    value(Keys::ATTRIBUTE_GiftsSentData, [] { return PlayerProfile::giftsSentData.getCompressedGiftData(); });
const BodyField tutorial = group({value(Keys::ATTRIBUTE_FtueComplete, FtueManager::FtueComplete),
                                  value(Keys::ATTRIBUTE_FtueIndex, FtueManager::FtueIndex)});
const BodyField doNotAttack = value(Keys::ATTRIBUTE_doNotAttack, FtueManager::DoNotAttack);

const BodyField stars = value(Keys::ATTRIBUTE_value, UIHandler::starCount);

const BodyField counters = value(Keys::ATTRIBUTE_AnalyticsData, AnalyticsData::getCompressedJson);
const BodyField lastSavedTime = storedTime(Keys::LastEnergiesRewardedTIme);
const BodyField lastDailyBonus = storedTime(Keys::LastDailyBonus);

const BodyField storedToken = ofPlayer(Keys::ATTRIBUTE_ACCESS_TOKEN, &PlayerProfile::AccessToken);
// With nobody signed in no key is written at all. Otherwise the current token goes into the
// profile first and `storedToken` then writes it, so that record and body agree.
const BodyField freshToken = [](Json& body, const ExtraData& extra) {
    if (!FacebookManager::isLoggedIn()) return;
    player().setAccessToken(FacebookManager::currentAccessToken());
    storedToken(body, extra);
};
// Read through a lambda at each send, so a token that is set after the start is picked up.
const BodyField pushToken =
    value(Keys::ATTRIBUTE_Android_Notification_Id, [] { return PlayerProfile::FCM_TOKEN_ANDROID; });

const BodyField startUpParameters = [](Json& body, const ExtraData& extra) {
    // Begins as an empty object, so the server gets an object even when no parameter applies.
    Json parameters = Json::object();
    unlessEmpty(pushToken)(parameters, extra);
    // Only a player whose id is still -1 sends these details; with any other id the push token is
    // the only parameter.
    if (player().UserId() == -1) {
        // Picture, social id and name are each left out when empty, while the avatar, the attack
        // switch and the counters are written regardless.
        group({freshToken, avatar, unlessEmpty(group({picUrl, socialId, name})), doNotAttack, counters})(parameters,
                                                                                                         extra);
    }
    body.set(Keys::ATTRIBUTE_extraParams, parameters);
};

const BodyField foundUserId = value(Keys::ATTRIBUTE_USER_ID, [] { return Keys::deleteUserID; });

const BodyField opponentId = value(Keys::ATTRIBUTE_OPP_USER_ID, [] { return opponent().UserId(); });

const BodyField watchedOpponent = [](Json& body, const ExtraData&) {
    constexpr int Expiry = 30;
    body.set(Keys::ATTRIBUTE_otherUsers, Json::array({opponent().UserId()})).set(Keys::ATTRIBUTE_expiry, Expiry);
};

// The revenge flag is written before it is cleared. Building this field a second time for the same
// attack would therefore report no revenge, so a repeat has to use the text of the first body.
const BodyField stake = [](Json& body, const ExtraData&) {
    body.set(Keys::ATTRIBUTE_supplyCount, PlayerProfile::getActualMultipler(true));
    body.set(Keys::ATTRIBUTE_isRevenge, opponent().IsTakingRevenge());
    opponent().setIsTakingRevenge(false);
};

const BodyField loot = [](Json& body, const ExtraData&) {
    // An opponent cannot lose more than they own: with 800 stolen and 500 in the record, 500 is
    // sent. Outside a raid the amount is 0.
    const double taken = isRaid() ? std::min(InGameHudController::StolenCoins(), opponent().Coins()) : 0;
    // The mark is set while the body is being written, before the server has answered.
    if (isRaid()) opponent().setIsRaided(true);
    body.set(Keys::Coins_Atrribute, saturate(taken));
    // The player's earnings come from the result screen and are not limited by the opponent's
    // coins.
    body.set(Keys::coinsEarned_Atrribute, ResultScreenHandler::actualCoinsEarned);
};

const BodyField attackedVillage = [](Json& body, const ExtraData&) {
    body.set(Keys::ATTRIBUTE_opponentXPLevel, opponent().CurrentXp());
    body.set(Keys::isRaid_Atrribute, isRaid());
    // Takes the opponent's whole record as it is now. `loot` changes that record in a raid, so
    // think twice before changing the order of the two in a body.
    body.set(Keys::profile_Atrribute, opponent().getJson());
};

// Copies the plain values and leaves out objects, lists and screen points, whose value is null. Of
// coins 500, a building kind and a screen point, only the coins reach the body.
const BodyField extraValues = [](Json& body, const ExtraData& extra) {
    for (const ExtraData::Entry& entry : extra.extraData) {
        const bool plain = entry.value.isString() || entry.value.isBool() || entry.value.isNumber();
        // The kind of building is for the game itself.
        if (plain && entry.key != Keys::BuildingType) body.set(entry.key, entry.value);
    }
};

const BodyField purchaseTime = [](Json& body, const ExtraData& extra) {
    constexpr const char* Key = Keys::purchaseTime_Atrribute;
    // Left out altogether when the request carries no time, so no null is sent.
    if (extra.has(Key)) body.set(Key, extra[Key]);
};

const BodyField repairedVillage = [](Json& body, const ExtraData& extra) {
    // Falls back to `B1` when the request names no kind.
    const BuildingType kind =
        extra.has(Keys::BuildingType) ? Util::ParseEnum<BuildingType>(extra[Keys::BuildingType]) : BuildingType::B1;
    body.set(Keys::positions_Atrribute, player().repairedPostionsJson(kind));
    // Describes the village as it will be after the repair: 2 repaired and 5 still standing give
    // 7. The game's own buildings are repaired only when the reply arrives.
    body.set(Keys::BuildingsAvailableToDestory_Atrribute,
             player().repairedPostionsCount(kind) + player().getCountOfBuildingAvailableToDestroy());
};

// The keys are ignored and the last string or number wins, so a request should carry only the id.
// A value that is neither is passed over, and with no usable entry -1 is sent.
const BodyField attackerId = [](Json& body, const ExtraData& extra) {
    int64_t id = -1;
    for (const ExtraData::Entry& entry : extra.extraData) {
        if (entry.value.isString() || entry.value.isNumber()) id = entry.value.asInt64(id);
    }
    body.set(Keys::ATTRIBUTE_USER_ID, id);
};

const BodyField gift = [](Json& body, const ExtraData& extra) {
    const Json sent = extra[Keys::ATTRIBUTE_Gift];
    // Without a gift object the body stays as it was, rather than getting three keys with nothing
    // in them.
    if (!sent.isObject()) return;
    for (const char* key : {Keys::ATTRIBUTE_toUserId, Keys::ATTRIBUTE_giftId, Keys::ATTRIBUTE_giftOtherInformation}) {
        body.set(key, sent[key]);
    }
};

const BodyField giftIds = [](Json& body, const ExtraData& extra) {
    body.set(Keys::ATTRIBUTE_giftAutoIds, extra[Keys::ATTRIBUTE_Gift][Keys::ATTRIBUTE_giftAutoIds]);
};

const BodyField giftNotice = [](Json& body, const ExtraData& extra) {
    const Json notice = extra[Keys::ATTRIBUTE_additionalData];
    // Checked before the first key is written, so a failure leaves the body untouched.
    if (!notice.isObject()) throw std::invalid_argument("a gift's notice has no receiver");
    const Json& kind = notice[Keys::ATTRIBUTE_giftId];
    // The gift that rewards an inviter has its own message; every other gift uses the general one.
    const bool forInviter = kind.asInt() == GiftsSentData::Gift_Return_Gift_Energies;
    const std::string& news = forInviter ? StringConstants::InviteMessege : StringConstants::NotificationGift_msg;

    // This is the receiver's id under the key that `userId` uses for the player, so the two must
    // not meet in one body.
    body.set(Keys::ATTRIBUTE_USER_ID, notice[Keys::ATTRIBUTE_USER_ID]);
    body.set(Keys::ATTRIBUTE_Title, StringConstants::NotificationGift_tittle);
    body.set(Keys::ATTRIBUTE_Body, displayName() + " " + news);
    body.set(Keys::ATTRIBUTE_type, "silent_others");
    body.set(Keys::ATTRIBUTE_soundType, "sound_me");
    body.set(Keys::ATTRIBUTE_sendOtherUsers, false);
    // Only the type and the gift id go into the nested object, for the receiving game to read; the
    // receiver's id is already at the top level.
    body.set(Keys::ATTRIBUTE_additionalData,
             Json::object({{Keys::ATTRIBUTE_type, notice[Keys::ATTRIBUTE_type]}, {Keys::ATTRIBUTE_giftId, kind}}));
};

}  // namespace zephrun::BodyFields
