/*
 * Takes a profile reply from the back end and spreads it over the player record, the static
 * configuration, the price tables, the attack log, the stored times and the opponent. setData is
 * the entry point and fixes the order, because later steps use what earlier ones set. Two shapes
 * of reply are handled: the profile is either the reply itself or a block inside it. Many fields
 * keep their present value when the reply lacks them, while others are overwritten regardless, so
 * check which rule a field follows before changing how it is read.
 */
#include <numeric>

#include "attack/powers/PowerUpGenereator.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/records/ProfileReading.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/settings/StoredSwitch.h"
#include "services/analytics/AnalyticsData.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/store/Purchaser.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;

/// Reads the price tables, and scales the coin packs, videos and gift boxes to what the whole village costs.
void readPrices(const Json& reply) {
    // Runs on across all five kinds, so it ends as the price of every building step together;
    // repair prices are not included.
    double sum = 0;
    PlayerProfile::factoryPrizes.clear();
    for (const char* kind : {"1", "2", "3", "4", "5"}) {
        const std::vector<double> prices = readFiveNumbers(reply[Keys::ATTRIBUTE_factoriesPrize][kind]);
        sum = std::accumulate(prices.begin(), prices.end(), sum);
        // Pushed in the order of the keys, so kind "1" lands at index 0.
        PlayerProfile::factoryPrizes.push_back({prices});
    }
    PlayerProfile::factoryRepairPrizes = readFiveNumbers(reply[Keys::ATTRIBUTE_factoriesRepairPrize]);

    // The shares are floats on purpose: the amounts that players know come from their rounding.
    const auto share = [sum](float part) { return Util::RoundToNearestFiveHundred(sum * part); };
    Purchaser::Instance().calulateCoinsAsPerValue(sum);
    // Replaces the value that setConfig read. For a village costing 1,000,000 the share is about
    // 2,000 before rounding.
    PlayerProfile::CoinsForVideo = share(0.002f);
    PowerUpGenereator::setCalculatedCoinsAsPerXp(share(0.002f), share(0.01f), share(0.02f));
}

void readAttackLog(const Json& profile) {
    // Cleared before the check below, so a profile without a log empties the list instead of
    // keeping old entries.
    PlayerProfile::revengeLogs.clear();
    if (!profile.has(Keys::ATTRIBUTE_RevengeLogs)) return;
    for (const Json& entry : profile[Keys::ATTRIBUTE_RevengeLogs].items()) {
        // An entry without a time counts as having happened now, and one without an avatar gets
        // -1.
        PlayerProfile::addRevengeLog({entry[Keys::ATTRIBUTE_USER_ID].asInt64(), entry[Keys::ATTRIBUTE_name].asString(),
                                      entry[Keys::ATTRIBUTE_picUrl].asString(),
                                      Util::getCurrencyString(entry[Keys::CoinsLost_Atrribute].asInt64()),
                                      entry[Keys::isRaid_Atrribute].asBool(),
                                      Util::readInteger(entry[Keys::ATTRIBUTE_time], Util::getCurrentMillis()),
                                      static_cast<AVTAR_ID>(entry[Keys::ATTRIBUTE_avtar].asInt(-1)), false});
    }
    // Compares the length last seen with the new one: 4 seen against 3 entries marks the log as
    // seen, while 4 against 5 leaves the flag as it was. It must follow the loop, which builds the
    // list being measured.
    if (Preferences::getInt(PlayerProfile::VisitedRevengeLogsKey) >= std::ssize(PlayerProfile::revengeLogs)) {
        PlayerProfile::visitedRevengeLogs = true;
    }
}

/// A stored time is never moved back, or a reward could be had twice.
void raiseStoredTime(const Json& profile, const char* key) {
    // With 500 stored, a reply of 400 changes nothing and one of 600 is written.
    const int64_t time = Util::readInteger(profile[key]);
    if (profile.has(key) && Util::storedTime(key) < time) Util::storeTime(key, time);
}

void readTutorial(const Json& profile) {
    // Without the key the tutorial state stays, including the completed state that setData sets
    // first for a get-profile reply.
    if (!profile.has(Keys::ATTRIBUTE_FtueComplete)) return;
    FtueManager::setFtueData(profile[Keys::ATTRIBUTE_FtueComplete].asBool(), profile[Keys::ATTRIBUTE_FtueIndex].asInt(),
                             profile[Keys::ATTRIBUTE_doNotAttack].asBool());
}

void readProgress(const Json& profile) {
    if (profile.has(Keys::ATTRIBUTE_AnalyticsData)) {
        AnalyticsData::setComplressedJson(profile[Keys::ATTRIBUTE_AnalyticsData].asString());
    }
    if (profile.has(Keys::ATTRIBUTE_defenceData)) DefenceManager::setJson(profile[Keys::ATTRIBUTE_defenceData]);
    // Loaded on every call, unlike the two blocks above, which are skipped when their key is
    // missing.
    PlayerProfile::giftsSentData.actualLoad(profile[Keys::ATTRIBUTE_GiftsSentData].asString());
}

}  // namespace

void PlayerProfile::setConfig(const Json& constants) {
    // Pairs each key with the static field it fills, so a new int setting needs just one more row.
    // Settings of other types cannot go through the int pointers and are read one by one below.
    static constexpr std::pair<const char*, int*> Integers[] = {
        {Keys::ATTRIBUTE_Max_Maps, &currentMaps},
        {Keys::ATTRIBUTE_ENERGY_VIDEO_TIME, &ENERGY_VIDEO_TIME},
        {Keys::ATTRIBUTE_OTHER_VIDEO_TIME, &OTHER_VIDEO_TIME},
        {Keys::ATTRIBUTE_DAILY_GIFTS_TIME_LIMIT, &DAILY_GIFTS_TIME_LIMIT},
        {Keys::ATTRIBUTE_INVITE_REWARD, &InviteReward},
        {Keys::ATTRIBUTE_TIME_DEFNCE_MAX_TIME, &TIME_DEFNCE_MAX_TIME_IN_HOURS},
        {Keys::ATTRIBUTE_DAILY_REWARDS_TIME, &DAILY_REWARDS_TIME_IN_HOURS},
        {Keys::ATTRIBUTE_MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES, &MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES},
        {Keys::ATTRIBUTE_ENERGY_PER_MAX_TIME, &ENERGY_PER_MAX_Time},
        {Keys::ATTRIBUTE_MAX_ENERGY, &maxEnergy},
        {Keys::ATTRIBUTE_ENERGY_GIFT_COUNT, &energyGiftCount},
        {Keys::ATTRIBUTE_COINS_GIFT_COUNT, &coinsGiftCount},
        {Keys::ATTRIBUTE_MAX_GIFT, &maxGift},
        {Keys::ATTRIBUTE_EXTRA_TIME_VIDEO_REWARD, &extraTimeForVideo},
        {Keys::ATTRIBUTE_ENERGY_VIDEO_REWARD, &EnergyForVideo},
    };
    // There is no check for missing keys, so the block has to be complete: defaults are not kept
    // for the keys it lacks.
    for (const auto& [key, value] : Integers) *value = constants[key].asInt();
    REFRESh_OPP_BASE = Util::readInteger(constants[Keys::ATTRIBUTE_REFRESh_OPP_BASE]);
    REFRESh_OPP_RATE = Util::readInteger(constants[Keys::ATTRIBUTE_REFRESh_OPP_RATE]);
    CoinsForVideo = Util::readInteger(constants[Keys::ATTRIBUTE_COINS_VIDEO_REWARD]);
    maxRaidCoinsValue = constants[Keys::ATTRIBUTE_maxRaidCoinsValue].asDouble();
}

void PlayerProfile::setData(const Json& reply, bool hasOppProfile, bool isFromGetProfile, bool isResetServerTime) {
    // Comes first because maxEnergy is compared further down, and because readPrices has to
    // overwrite CoinsForVideo afterwards.
    if (reply.has(Keys::ATTRIBUTE_Config)) setConfig(reply[Keys::ATTRIBUTE_Config][Keys::ATTRIBUTE_ProfileConstants]);
    // A starting value only: readTutorial replaces it later if the profile carries tutorial data.
    if (isFromGetProfile) FtueManager::setFtueData(true, static_cast<int>(ACTION_TO_DO::COMPLETE), false);
    // Country, time, configuration and prices are read from `reply` itself, the personal data from
    // `profile`. For a get-profile reply the two are the same object.
    const Json& profile = isFromGetProfile ? reply : reply[Keys::profile_Atrribute];

    readSwitches(profile);
    readProgress(profile);
    readHoldings(profile);
    readIdentity(profile);
    if (reply.has(Keys::ATTRIBUTE_Country)) country = reply[Keys::ATTRIBUTE_Country].asString();
    if (isResetServerTime) {
        Util::anchorClock(Util::readInteger(reply[Keys::ATTRIBUTE_time]));
        LocalNotificationManager::setLocalNotificationData();
    }
    readPrices(reply);
    readAttackLog(profile);
    // Needs the energies from readHoldings and the limit from setConfig. At 10 of 10 energies the
    // stored refill time is left alone; at 9 it may be raised.
    if (currentEnergies < maxEnergy) raiseStoredTime(profile, Keys::LastEnergiesRewardedTIme);
    raiseStoredTime(profile, Keys::LastDailyBonus);
    // After the placements, which the tutorial counts.
    readTutorial(profile);
    OppProfileData::getInstace().setData(reply, hasOppProfile);
}

void PlayerProfile::readSwitches(const Json& profile) {
    if (profile.has(Keys::ATTRIBUTE_NotifyMe)) notifyMe = profile[Keys::ATTRIBUTE_NotifyMe].asBool();
    if (profile.has(Keys::ATTRIBUTE_NotifyMeGeneral)) {
        notifyMeGeneral = profile[Keys::ATTRIBUTE_NotifyMeGeneral].asBool();
    }
    // Written even when the reply has neither switch, so the device holds the same values as
    // memory, as 1 or 0.
    Preferences::setInt(StoredSwitch::AttackNotices, notifyMe);
    Preferences::setInt(StoredSwitch::GeneralNotices, notifyMeGeneral);
    Preferences::save();
}

void PlayerProfile::readHoldings(const Json& profile) {
    // The present count serves as the fallback, so a profile without this key does not reset it.
    ingameGiftsCount = Util::readInteger(profile[Keys::ATTRIBUTE_INGAME_GIFTS_COUNT], ingameGiftsCount);
    inviteRewardGiven = profile[Keys::ATTRIBUTE_InviteRewardGiven].asBool();
    // Balances are replaced, not added to. setCoins would add: with 300 held and 500 in the reply
    // it would give 800 instead of 500.
    setDefaultCoins(profile[Keys::Coins_Atrribute].asDouble());
    setDefaultEnergies(profile[Keys::Energies_Atrribute].asDouble());
    currentXp = readLevel(profile);
    postions = readPostions(profile[Keys::positions_Atrribute]);
}

void PlayerProfile::readIdentity(const Json& profile) {
    // Also writes the id to the device, unless it is -1.
    setUserId(profile[Keys::ATTRIBUTE_USER_ID].asInt64());
    name = profile[Keys::ATTRIBUTE_name].asString();
    fb_id = profile[Keys::ATTRIBUTE_fb_id].asString();
    // From here on a missing key keeps the present value, whereas the id, name and social id above
    // are overwritten by each reply.
    if (profile.has(Keys::isBlockedAtrribute)) isBlocked = profile[Keys::isBlockedAtrribute].asBool();
    if (profile.has(Keys::ATTRIBUTE_picUrl)) picUrl = profile[Keys::ATTRIBUTE_picUrl].asString();
    if (profile.has(Keys::ATTRIBUTE_avtar)) {
        selectedAvtar = static_cast<AVTAR_ID>(profile[Keys::ATTRIBUTE_avtar].asInt());
    }
}

}  // namespace zephrun
