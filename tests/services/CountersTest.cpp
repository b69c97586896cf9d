/*
 * Checks the play counters that AnalyticsData keeps in static members: their compressed form, how
 * coins are split by source, and how days are counted. Within a test the values carry over from
 * one step to the next, so the order of the calls matters.
 */
#include "backend/requests/Zip.h"
#include "core/engine/ATTACK_MODE.h"
#include "platform/data/Clock.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/GameTest.h"

using namespace support;

namespace {

using Counters = GameTest;

TEST_F(Counters, TheBlobRestoresSeventeenCountersInItsOwnOrder) {
    const std::string text =
        R"({"BuildingsPickedOverAll":1,"coinsConsumed":2,"tornadoMaxPowerCount":3,"friendAttackCount":4,)"
        R"("CoinsTotalPurchases":5.5,"EnergyTotalPurchases":6,"GiftTotalPurchases":7,"TotalPurchases":8,)"
        R"("totalMatches":9,"totalRaids":10,"consecutiveBets":11,"totalAttacks":12,"totalRaidsTillLastLevelUP":13,)"
        R"("coinsFromRaid":14,"coinsFromAttack":15,"coinsFromExtraBet":16,"coinsFromGifts":17})";
    AnalyticsData::setComplressedJson(Zip::CompressToString(text));
    // Unreadable input must leave the counters as they were, which the next check shows.
    AnalyticsData::setComplressedJson("junk");
    EXPECT_EQ(Zip::DecompressString(AnalyticsData::getCompressedJson()), text);
    // The blob calls this counter totalRaidsTillLastLevelUP; the field has another name.
    EXPECT_EQ(AnalyticsData::totalAttacksTillLastLevelUP, 13);

    AnalyticsData::setComplressedJson(Zip::CompressToString(R"({"totalMatches":1e300})"));
    AnalyticsData::IncrementModeValue(ATTACK_MODE::MODE_RAID);
    // 1e300 fits no integer, and the counter must stay positive even after one more match.
    EXPECT_GT(AnalyticsData::totalMatches, 0);
    // A counter missing from the blob goes back to 0: the earlier 10 is gone, and the raid makes
    // it 1.
    EXPECT_EQ(AnalyticsData::totalRaids, 1);
}

TEST_F(Counters, TheBetsShareOfAnAttackIsCountedApart) {
    AnalyticsData::setCoinValuesAfterAttackModeComplete(ATTACK_MODE::MODE_ATTACK, 100, 3);
    AnalyticsData::setCoinValuesAfterAttackModeComplete(ATTACK_MODE::MODE_RAID, 40, 1);
    EXPECT_EQ(AnalyticsData::coinsFromAttack, 100);
    EXPECT_EQ(AnalyticsData::coinsFromRaid, 40);
    // At a bet of 3, two thirds of the 100 are extra, 66.7 counted as 67. The 40 at a bet of 1 add
    // nothing.
    EXPECT_EQ(AnalyticsData::coinsFromExtraBet, 67);
}

TEST_F(Counters, AStartADayOrMoreAfterTheLastCountsAsOneReturn) {
    const struct {
        int hoursLater, day, returns;
    } starts[] = {{0, 1, 0}, {23, 1, 0}, {23, 2, 0}, {25, 3, 1}, {49, 6, 2}, {-200, -2, 2}};
    for (const auto& start : starts) {
        Clock::advance(start.hoursLater * 3600.0);
        AnalyticsData::getInstance().CheckPhysicalDay();
        EXPECT_EQ(AnalyticsData::PhysicalDay, start.day);
        EXPECT_EQ(AnalyticsData::consecuticeDays, start.returns);
    }
}

}  // namespace
