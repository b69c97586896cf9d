#include "services/analytics/AnalyticsData.h"

#include <variant>

#include "backend/requests/Zip.h"
#include "core/base/Debug.h"
#include "core/engine/ATTACK_MODE.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/storage/Preferences.h"
#include "services/achievements/GooglePlaySericesHandler.h"

namespace zephrun {

namespace {

using Data = AnalyticsData;

constexpr const char* TutorialKey = "isFTUE_Complete";
constexpr const char* FirstStartKey = "physicalDayInMill";
constexpr const char* LastStartKey = "lastSeenInMill";
constexpr const char* ReturnsKey = "consecuticeDays";

/// The counters that travel with the profile, in the blob's order.
constexpr std::pair<const char*, std::variant<int64_t*, int*, double*>> Stored[] = {
    {"BuildingsPickedOverAll", &Data::BuildingsPickedOverAll},
    {"coinsConsumed", &Data::coinsConsumed},
    {"tornadoMaxPowerCount", &Data::tornadoMaxPowerCount},
    {"friendAttackCount", &Data::friendAttackCount},
    {"CoinsTotalPurchases", &Data::CoinsTotalPurchases},
    {"EnergyTotalPurchases", &Data::EnergyTotalPurchases},
    {"GiftTotalPurchases", &Data::GiftTotalPurchases},
    {"TotalPurchases", &Data::TotalPurchases},
    {"totalMatches", &Data::totalMatches},
    {"totalRaids", &Data::totalRaids},
    {"consecutiveBets", &Data::consecutiveBets},
    {"totalAttacks", &Data::totalAttacks},
    {"totalRaidsTillLastLevelUP", &Data::totalAttacksTillLastLevelUP},
    {"coinsFromRaid", &Data::coinsFromRaid},
    {"coinsFromAttack", &Data::coinsFromAttack},
    {"coinsFromExtraBet", &Data::coinsFromExtraBet},
    {"coinsFromGifts", &Data::coinsFrmGifts},
};

void read(const Json& value, int64_t* counter) {
    *counter = Util::readInteger(value);
}
void read(const Json& value, int* counter) {
    *counter = value.asInt();
}
void read(const Json& value, double* counter) {
    *counter = value.asDouble();
}

/// Stops at the counter's limit; amounts come from replies.
template <class Counter>
void raise(Counter& counter, int64_t amount) {
    counter = saturate<Counter>(static_cast<double>(counter) + static_cast<double>(amount));
}

void report(ACHIVEMENT_ID achievement, int64_t value) {
    GooglePlaySericesHandler::Instance().unlockAchivement(achievement, value);
}

int wholeDays(int64_t millis) {
    return static_cast<int>(millis / Data::dayInMillisec);
}

}  // namespace

AnalyticsData& AnalyticsData::getInstance() {
    static AnalyticsData instance;
    return instance;
}

void AnalyticsData::loadEventValues() {
    isFTUE_Complete = Preferences::getInt(TutorialKey) == 1;
    CheckPhysicalDay();
}

void AnalyticsData::CheckPhysicalDay() {
    const int64_t now = Util::getCurrentMillis();
    const bool isFirstStart = !Preferences::has(FirstStartKey);
    startingDayTime = isFirstStart ? now : Util::storedTime(FirstStartKey);
    dayGap = isFirstStart ? 0 : std::max(0, wholeDays(now - Util::storedTime(LastStartKey)));
    if (!isFirstStart) consecuticeDays = parseNumber<int>(Preferences::getString(ReturnsKey)).value_or(0);
    if (dayGap > 0) raise(consecuticeDays, 1);
    lastSeenTime = now;
    PhysicalDay = 1 + wholeDays(now - startingDayTime);

    Preferences::setString(ReturnsKey, std::to_string(consecuticeDays));
    Preferences::setString(FirstStartKey, std::to_string(startingDayTime));
    Preferences::setString(LastStartKey, std::to_string(lastSeenTime));
    Preferences::setString("Day", std::to_string(PhysicalDay));
    Preferences::save();
    Debug::Log("PhysicalDay============" + std::to_string(PhysicalDay));
}

std::string AnalyticsData::getCompressedJson() {
    Json json;
    for (const auto& [key, counter] : Stored)
        json.set(key, std::visit([](auto* value) { return Json(*value); }, counter));
    return Zip::CompressToString(json.dump());
}

void AnalyticsData::setComplressedJson(std::string_view blob) {
    const auto json = Zip::readObject(blob);
    if (!json) return Debug::Log("Gifts data not present");
    for (const auto& [key, counter] : Stored) {
        std::visit([&value = (*json)[key]](auto* target) { read(value, target); }, counter);
    }
    if (!FtueManager::isFtueComplete()) return;
    // A seasoned player needs neither hint again on a new device.
    Preferences::setInt("powerUpCollected", 1);
    Preferences::setInt("timerHelpShown", 1);
    Preferences::save();
}

void AnalyticsData::setFTueComplete(bool complete) {
    isFTUE_Complete = complete;
    Preferences::setInt(TutorialKey, complete);
    Preferences::save();
}

void AnalyticsData::IncrementModeValue(ATTACK_MODE mode) {
    ++totalMatches;
    ++(mode == ATTACK_MODE::MODE_ATTACK ? totalAttacks : totalRaids);
}

void AnalyticsData::IncremenetFriendAttackCount() {
    report(ACHIVEMENT_ID::Stealing_from_friends, ++friendAttackCount);
}

void AnalyticsData::addCoinsFromGifts(int64_t coins) {
    raise(coinsFrmGifts, coins);
}

void AnalyticsData::addCoinsConsumed(int64_t coins) {
    raise(coinsConsumed, coins);
    report(ACHIVEMENT_ID::Money_consumer, coinsConsumed);
}

void AnalyticsData::setCoinValuesAfterAttackModeComplete(ATTACK_MODE mode, int64_t coins, int betX) {
    raise(mode == ATTACK_MODE::MODE_ATTACK ? coinsFromAttack : coinsFromRaid, coins);
    if (betX > 1) raise(coinsFromExtraBet, coins - coins / betX);
}

void AnalyticsData::unlockAchivemetsOnRaidComplete() {
    report(ACHIVEMENT_ID::Demolisher, BuildingsPickedOverAll);
    report(ACHIVEMENT_ID::Ultimate_rage, tornadoMaxPowerCount);
    report(ACHIVEMENT_ID::Souvenir, numberOfGiftsOpened);
    report(ACHIVEMENT_ID::Raider, totalRaids);
    report(ACHIVEMENT_ID::Maximum_impact, Buildingspicked);
    report(ACHIVEMENT_ID::Decoration_destructor, decorPicked);
    incrementconsecutiveBets();
}

void AnalyticsData::incrementconsecutiveBets() {
    raise(consecutiveBets, 1);
    for (const auto wager :
         {ACHIVEMENT_ID::WagerMaster, ACHIVEMENT_ID::WagerIntermediate, ACHIVEMENT_ID::WagerNovice}) {
        report(wager, consecutiveBets);
    }
}

void AnalyticsData::addPurchase(double& total, float price) {
    total += price;
    TotalPurchases += price;
}

}  // namespace zephrun
