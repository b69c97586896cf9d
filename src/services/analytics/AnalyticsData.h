#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class ATTACK_MODE;

/// The player's statistics. The lifetime counters travel with the profile; the day counters belong to the device.
class AnalyticsData {
public:
    static AnalyticsData& getInstance();

    // Of the attack under way
    static inline int64_t Buildingspicked = 0, decorPicked = 0, coinsFrmGifts = 0;

    // Of a lifetime
    static inline int64_t BuildingsPickedOverAll = 0, coinsConsumed = 0;
    /// Attacks and raids begun, the tutorial's aside. It opens many features of the early game.
    static inline int64_t totalMatches = 0;
    static inline int64_t totalAttacks = 0, totalRaids = 0, totalAttacksTillLastLevelUP = 0;
    static inline int64_t tornadoMaxPowerCount = 0, friendAttackCount = 0;
    static inline int64_t coinsFromAttack = 0, coinsFromRaid = 0, coinsFromExtraBet = 0;
    static inline int consecutiveBets = 0;
    static inline double CoinsTotalPurchases = 0, EnergyTotalPurchases = 0, GiftTotalPurchases = 0, TotalPurchases = 0;

    /// Of this run only.
    static inline int64_t numberOfGiftsOpened = 0;

    // Days are spans of 24 hours, not calendar days.
    static constexpr int64_t dayInMillisec = 86'400'000;
    static inline int PhysicalDay = 0, dayGap = 0, consecuticeDays = 0;
    static inline bool isFTUE_Complete = false;
    int64_t startingDayTime = 0;
    int64_t lastSeenTime = 0;

    /// Once a run: reads the tutorial flag and counts the days.
    void loadEventValues();
    void CheckPhysicalDay();

    static std::string getCompressedJson();
    /// An unreadable blob changes nothing.
    static void setComplressedJson(std::string_view blob);

    static bool FTueComplete() { return isFTUE_Complete; }
    static void setFTueComplete(bool complete);

    static void resetGameplayParameters() { Buildingspicked = decorPicked = coinsFrmGifts = 0; }
    static void IncrementModeValue(ATTACK_MODE mode);
    static void IncrementBuildingsPickedOverAll() { ++BuildingsPickedOverAll; }
    static void IncremenetTornadoMaxPOwerCount() { ++tornadoMaxPowerCount; }
    static void IncremenetNumberOfGiftsOpened() { ++numberOfGiftsOpened; }
    static void IncremenetFriendAttackCount();
    static void addCoinsFromGifts(int64_t coins);
    static void addCoinsConsumed(int64_t coins);
    static void setCoinValuesAfterAttackModeComplete(ATTACK_MODE mode, int64_t coins, int betX);
    static void unlockAchivemetsOnRaidComplete();
    static void incrementconsecutiveBets();
    static void resetConsecutiveBets() { consecutiveBets = 0; }
    static void setLastModeValuesOnLevelup() { totalAttacksTillLastLevelUP = totalAttacks; }

    static void addCoinsPurchased(float price) { addPurchase(CoinsTotalPurchases, price); }
    static void addEnergyPurchased(float price) { addPurchase(EnergyTotalPurchases, price); }
    static void addGiftsPurchased(float price) { addPurchase(GiftTotalPurchases, price); }
    static bool isPurchaseUser() { return TotalPurchases > 0; }

private:
    static void addPurchase(double& total, float price);
};

}  // namespace zephrun
