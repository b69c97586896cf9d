/*
 * Gathers fixed strings, mostly JSON keys, in a struct that serves as a namespace. The constants
 * are pointers to literals known at compile time, so they can be used during static initialisation
 * in any order. deleteUserID is the exception: a single std::string shared by the whole program,
 * empty until something sets it, and with no lock of its own. Since Text is a plain const char*,
 * == between two of them compares addresses; compare through std::string or std::string_view
 * instead.
 */
#pragma once

#include <array>
#include <string>

namespace zephrun {

/// The names of the keys in requests, replies and stored JSON. Their spelling is on the wire and must stay.
/// Addresses and secret keys are settings, not constants.
struct KelpoApiConstants {
    using Text = const char*;

    // Members are reached by the struct's name alone, so no object of it can be made.
    KelpoApiConstants() = delete;

    /// The back end's application id, by environment: sandbox, production.
    static constexpr std::array<Text, 2> app_ID{"2", "17"};
    // A single value rather than a pair, so the environment does not select it as it does in
    // app_ID.
    static constexpr Text app_ID_analytics = "1";

    /// The profile that the back end named as the owner of the player's social account.
    static inline std::string deleteUserID;

    // Keys named after their text.
    static constexpr Text ATTRIBUTE_doNotAttack = "doNotAttack";
    // The text has MAINTAIN in it, so a search for the dictionary spelling will not find this key.
    static constexpr Text ATTRIBUTE_MAINTAINANCE = "MAINTAINANCE";
    // JSON keys are case-sensitive, and the styles are mixed here: this one is camel case, the
    // next upper case with underscores.
    static constexpr Text ATTRIBUTE_AdsConstants = "AdsConstants";
    // The name gives no unit, so take it from whatever supplies the value before comparing it with
    // a clock.
    static constexpr Text ATTRIBUTE_TIME_GAP_BETWEEN_ADS = "TIME_GAP_BETWEEN_ADS";
    // Three keys share the start maxAdsWithinDay, but the endings are two plurals and a singular,
    // so list them rather than build them from a kind's name.
    static constexpr Text ATTRIBUTE_maxAdsWithinDayEnergies = "maxAdsWithinDayEnergies";
    static constexpr Text ATTRIBUTE_maxAdsWithinDayCoins = "maxAdsWithinDayCoins";
    static constexpr Text ATTRIBUTE_maxAdsWithinDayTime = "maxAdsWithinDayTime";
    static constexpr Text ATTRIBUTE_GiftConstants = "GiftConstants";
    // Not the same key as ENERGY_GIFT_COUNT further down, though the words are nearly the same.
    static constexpr Text ATTRIBUTE_GIFT_ENERGY = "GIFT_ENERGY";
    // Numbered from 1, so an array index needs one added: index 0 goes with GIFT_COIN_1 and index
    // 2 with GIFT_COIN_3.
    static constexpr Text ATTRIBUTE_GIFT_COIN_1 = "GIFT_COIN_1";
    static constexpr Text ATTRIBUTE_GIFT_COIN_2 = "GIFT_COIN_2";
    static constexpr Text ATTRIBUTE_GIFT_COIN_3 = "GIFT_COIN_3";
    static constexpr Text ATTRIBUTE_ProfileConstants = "ProfileConstants";
    static constexpr Text ATTRIBUTE_INVITE_REWARD = "INVITE_REWARD";
    // DEFNCE stands without its middle E, while defenceData and its neighbours below have the full
    // word.
    static constexpr Text ATTRIBUTE_TIME_DEFNCE_MAX_TIME = "TIME_DEFNCE_MAX_TIME";
    static constexpr Text ATTRIBUTE_DAILY_REWARDS_TIME = "DAILY_REWARDS_TIME";
    // The text names minutes, so a value of 90 would be 5400 seconds; convert before mixing it
    // with times in other units.
    static constexpr Text ATTRIBUTE_MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES = "MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES";
    static constexpr Text ATTRIBUTE_ENERGY_PER_MAX_TIME = "ENERGY_PER_MAX_TIME";
    static constexpr Text ATTRIBUTE_MAX_ENERGY = "MAX_ENERGY";
    static constexpr Text ATTRIBUTE_ENERGY_GIFT_COUNT = "ENERGY_GIFT_COUNT";
    static constexpr Text ATTRIBUTE_COINS_GIFT_COUNT = "COINS_GIFT_COUNT";
    static constexpr Text ATTRIBUTE_MAX_GIFT = "MAX_GIFT";
    // There are three VIDEO_REWARD keys but only two VIDEO_TIME keys, for energy and for other, so
    // one ending cannot simply be swapped for the other.
    static constexpr Text ATTRIBUTE_EXTRA_TIME_VIDEO_REWARD = "EXTRA_TIME_VIDEO_REWARD";
    static constexpr Text ATTRIBUTE_COINS_VIDEO_REWARD = "COINS_VIDEO_REWARD";
    static constexpr Text ATTRIBUTE_ENERGY_VIDEO_REWARD = "ENERGY_VIDEO_REWARD";
    static constexpr Text ATTRIBUTE_INGAME_GIFTS_COUNT = "INGAME_GIFTS_COUNT";
    static constexpr Text ATTRIBUTE_Max_Maps = "Max_Maps";
    static constexpr Text ATTRIBUTE_ENERGY_VIDEO_TIME = "ENERGY_VIDEO_TIME";
    static constexpr Text ATTRIBUTE_OTHER_VIDEO_TIME = "OTHER_VIDEO_TIME";
    static constexpr Text ATTRIBUTE_DAILY_GIFTS_TIME_LIMIT = "DAILY_GIFTS_TIME_LIMIT";
    static constexpr Text ATTRIBUTE_maxRaidCoinsValue = "maxRaidCoinsValue";
    // The small h is part of the text in this key and the next; REFRESH in full capitals would be
    // a different key.
    static constexpr Text ATTRIBUTE_REFRESh_OPP_BASE = "REFRESh_OPP_BASE";
    static constexpr Text ATTRIBUTE_REFRESh_OPP_RATE = "REFRESh_OPP_RATE";
    static constexpr Text ATTRIBUTE_ShopConstants = "ShopConstants";
    static constexpr Text ATTRIBUTE_Items = "Items";
    static constexpr Text ATTRIBUTE_PurchaseId = "PurchaseId";
    static constexpr Text ATTRIBUTE_PurchaseKey = "PurchaseKey";
    static constexpr Text ATTRIBUTE_Reward = "Reward";
    static constexpr Text ATTRIBUTE_IsPopular = "IsPopular";
    static constexpr Text ATTRIBUTE_TimeRewardConstants = "TimeRewardConstants";
    // These three count in words, unlike GIFT_COIN_1, so a number cannot be formatted into the
    // key.
    static constexpr Text ATTRIBUTE_First_Reward_Time = "First_Reward_Time";
    static constexpr Text ATTRIBUTE_Second_Reward_Time = "Second_Reward_Time";
    static constexpr Text ATTRIBUTE_Third_Reward_Time = "Third_Reward_Time";
    static constexpr Text ATTRIBUTE_InviteRewardGiven = "InviteRewardGiven";
    static constexpr Text ATTRIBUTE_GiftsSentData = "GiftsSentData";
    static constexpr Text ATTRIBUTE_mine = "mine";
    static constexpr Text ATTRIBUTE_higher = "higher";
    static constexpr Text ATTRIBUTE_lower = "lower";
    static constexpr Text ATTRIBUTE_top = "top";
    static constexpr Text ATTRIBUTE_filter = "filter";
    static constexpr Text ATTRIBUTE_ordering = "ordering";
    // Four letters, not the common short form asc.
    static constexpr Text ATTRIBUTE_asce = "asce";
    static constexpr Text ATTRIBUTE_replace = "replace";
    static constexpr Text ATTRIBUTE_saveOrdering = "saveOrdering";
    static constexpr Text ATTRIBUTE_singleEntryPerUser = "singleEntryPerUser";
    static constexpr Text ATTRIBUTE_value = "value";
    static constexpr Text ATTRIBUTE_leaderboardId = "leaderboardId";
    static constexpr Text ATTRIBUTE_rank = "rank";
    static constexpr Text ATTRIBUTE_isRevenge = "isRevenge";
    static constexpr Text ATTRIBUTE_RevengeLogs = "RevengeLogs";
    static constexpr Text ATTRIBUTE_time = "time";
    static constexpr Text ATTRIBUTE_Country = "Country";
    static constexpr Text ATTRIBUTE_extraParams = "extraParams";
    static constexpr Text ATTRIBUTE_factoriesPrize = "factoriesPrize";
    static constexpr Text ATTRIBUTE_factoriesRepairPrize = "factoriesRepairPrize";
    // Destory is the spelling on the wire, here and in BuildingsAvailableToDestory.
    static constexpr Text ATTRIBUTE_factoriesDestoryMoney = "factoriesDestoryMoney";
    static constexpr Text ATTRIBUTE_perfectRaidBonus = "perfectRaidBonus";
    static constexpr Text ATTRIBUTE_objective = "objective";
    static constexpr Text ATTRIBUTE_objectiveCompleteBonus = "objectiveCompleteBonus";
    static constexpr Text ATTRIBUTE_remainingTimeBonus = "remainingTimeBonus";
    static constexpr Text ATTRIBUTE_minRaidCoins = "minRaidCoins";
    static constexpr Text ATTRIBUTE_supplyCount = "supplyCount";
    // Both the name and the text say messege, so correcting either by search and replace could
    // change the key.
    static constexpr Text ATTRIBUTE_notification_messege = "notification_messege";
    static constexpr Text ATTRIBUTE_otherUsers = "otherUsers";
    static constexpr Text ATTRIBUTE_expiry = "expiry";
    static constexpr Text ATTRIBUTE_opponentXP = "opponentXP";
    static constexpr Text ATTRIBUTE_opponentXPLevel = "opponentXPLevel";
    static constexpr Text ATTRIBUTE_UrXP = "UrXP";
    // Has one e more than opponentXP and opponentXPLevel above, so the shared word cannot be
    // factored out.
    static constexpr Text ATTRIBUTE_opponenetProfile = "opponenetProfile";
    // Short words such as name, type, id and state do not say whose they are; the object around
    // them gives the meaning.
    static constexpr Text ATTRIBUTE_name = "name";
    static constexpr Text ATTRIBUTE_avtar = "avtar";
    static constexpr Text ATTRIBUTE_picUrl = "picUrl";
    static constexpr Text ATTRIBUTE_uri = "uri";
    static constexpr Text ATTRIBUTE_IsGiftReceivedString = "IsGiftReceivedString";
    static constexpr Text ATTRIBUTE_IsGiftReceivedList = "IsGiftReceivedList";
    static constexpr Text ATTRIBUTE_GiftSentCount = "GiftSentCount";
    static constexpr Text ATTRIBUTE_GiftHoldTime = "GiftHoldTime";
    static constexpr Text ATTRIBUTE_Gift = "Gift";
    // giftAutoId, giftId and the plural giftAutoIds are three separate keys, the first and last
    // one letter apart.
    static constexpr Text ATTRIBUTE_giftAutoId = "giftAutoId";
    static constexpr Text ATTRIBUTE_toUserId = "toUserId";
    static constexpr Text ATTRIBUTE_giftId = "giftId";
    static constexpr Text ATTRIBUTE_giftOtherInformation = "giftOtherInformation";
    static constexpr Text ATTRIBUTE_type = "type";
    static constexpr Text ATTRIBUTE_idType = "idType";
    // Same text as FB_ID_ATTRIBUTE_STRING below; a change to one must be made to the other.
    static constexpr Text ATTRIBUTE_fb_id = "fb_id";
    static constexpr Text ATTRIBUTE_giftAutoIds = "giftAutoIds";
    static constexpr Text ATTRIBUTE_gifts = "gifts";
    static constexpr Text ATTRIBUTE_fromUserId = "fromUserId";
    static constexpr Text ATTRIBUTE_id = "id";
    static constexpr Text ATTRIBUTE_soundType = "soundType";
    static constexpr Text ATTRIBUTE_sendOtherUsers = "sendOtherUsers";
    static constexpr Text ATTRIBUTE_additionalData = "additionalData";
    static constexpr Text ATTRIBUTE_defenceData = "defenceData";
    static constexpr Text ATTRIBUTE_defenceId = "defenceId";
    static constexpr Text ATTRIBUTE_defenceElements = "defenceElements";
    static constexpr Text ATTRIBUTE_state = "state";
    static constexpr Text ATTRIBUTE_row = "row";
    static constexpr Text ATTRIBUTE_col = "col";
    static constexpr Text ATTRIBUTE_sizeX = "sizeX";
    static constexpr Text ATTRIBUTE_sizeY = "sizeY";
    static constexpr Text ATTRIBUTE_AnalyticsData = "AnalyticsData";
    static constexpr Text ATTRIBUTE_telvarUserId = "telvarUserId";
    static constexpr Text ATTRIBUTE_appVersion = "appVersion";
    static constexpr Text ATTRIBUTE_deviceModel = "deviceModel";
    static constexpr Text ATTRIBUTE_resolution = "resolution";
    // Campaign, content and term begin with utm_, but the source key in the second group is
    // um_source.
    static constexpr Text ATTRIBUTE_utm_campaign = "utm_campaign";
    static constexpr Text ATTRIBUTE_utm_content = "utm_content";
    static constexpr Text ATTRIBUTE_utm_term = "utm_term";
    static constexpr Text ATTRIBUTE_advtId = "advtId";
    static constexpr Text ATTRIBUTE_deviceId = "deviceId";
    static constexpr Text ATTRIBUTE_referrer = "referrer";
    static constexpr Text ATTRIBUTE_FtueIndex = "FtueIndex";
    static constexpr Text ATTRIBUTE_FtueComplete = "FtueComplete";
    // This text is also the beginning of NotifyMeGeneral, so match whole keys, not prefixes.
    static constexpr Text ATTRIBUTE_NotifyMe = "NotifyMe";
    static constexpr Text ATTRIBUTE_NotifyMeGeneral = "NotifyMeGeneral";

    // Keys whose name and text differ.
    static constexpr Text ATTRIBUTE_AttackNotifn = "disbleNotifications";
    static constexpr Text ATTRIBUTE_Config = "config";
    // Here only the constant has the odd spelling; the text is the ordinary word, as in the next
    // line.
    static constexpr Text ATTRIBUTE_apporoved = "approved";
    static constexpr Text ATTRIBUTE_unapporoved = "unapproved";
    // In both notification keys the text reads notificaion, though the constants spell the word in
    // full.
    static constexpr Text ATTRIBUTE_Android_Notification_Id = "android_notificaion_id";
    static constexpr Text ATTRIBUTE_Ios_Notification_Id = "ios_notificaion_id";
    // The key under which an id is sent or stored; the ids themselves are in app_ID.
    static constexpr Text ATTRIBUTE_APP_ID = "appId";
    static constexpr Text ATTRIBUTE_SECRET_KEY = "secretKey";
    static constexpr Text ATTRIBUTE_ACCESS_TOKEN = "accessToken";
    static constexpr Text ATTRIBUTE_Mode = "mode";
    static constexpr Text ATTRIBUTE_USER_ID = "userId";
    static constexpr Text ATTRIBUTE_OPP_USER_ID = "opponentUserId";
    // The constant speaks of a level but the text is plain XP, whereas the opponent has separate
    // opponentXP and opponentXPLevel keys.
    static constexpr Text ATTRIBUTE_XP_LVL = "XP";
    // The text ends at Product, without the ID that the constant has.
    static constexpr Text ATTRIBUTE_GIFT_PRODUCT_ID = "GiftProduct";
    static constexpr Text ATTRIBUTE_GIFT_GEMS_COUNT = "GiftGemsCount";
    static constexpr Text ATTRIBUTE_Title = "title";
    static constexpr Text ATTRIBUTE_Body = "body";
    // Begins with um_, so a loop that puts utm_ before each part would miss it.
    static constexpr Text ATTRIBUTE_utm_source = "um_source";
    static constexpr Text FB_ID_ATTRIBUTE_STRING = "fb_id";
    static constexpr Text GOOGLE_ID_ATTRIBUTE_STRING = "g_id";
    static constexpr Text isBlockedAtrribute = "isBlocked";
    // Repeats the text of ATTRIBUTE_picUrl, so the two must stay alike.
    static constexpr Text picUrlAtrribute = "picUrl";
    // data and Data differ only in the first letter and are separate keys; a lookup with the wrong
    // one finds nothing.
    static constexpr Text data_ATTRIBUTE = "data";
    static constexpr Text Data_ATTRIBUTE = "Data";
    // The capital matters here as well: profile_Atrribute below is the same word in small letters.
    static constexpr Text Profile_ATTRIBUTE = "Profile";
    static constexpr Text Energies_Atrribute = "Energies";
    static constexpr Text Coins_Atrribute = "Coins";
    static constexpr Text BuildingsAvailableToDestory_Atrribute = "BuildingsAvailableToDestory";
    static constexpr Text CoinsLost_Atrribute = "CoinsLost";
    // Starts small, while CoinsLost just above starts with a capital.
    static constexpr Text coinsEarned_Atrribute = "coinsEarned";
    static constexpr Text isRaid_Atrribute = "isRaid";
    static constexpr Text positions_Atrribute = "positions";
    static constexpr Text purchaseTime_Atrribute = "purchaseTime";
    static constexpr Text profile_Atrribute = "profile";
    static constexpr Text BuildingType = "BuildingType";
    // The text shares little with the constant's name, so search stored data for LastSavedTime.
    static constexpr Text LastEnergiesRewardedTIme = "LastSavedTime";
    static constexpr Text LastGameOpenTIme = "LastGameOpenTIme";
    static constexpr Text LastDailyBonus = "LastDailyBonus";
};

}  // namespace zephrun
