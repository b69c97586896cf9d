/*
 * Checks the record of sent gifts: the waiting time for each friend, the count, and the packed
 * form in which it is stored. The clock is simulated and set before the first gift, as the waiting
 * times are measured against it.
 */
#include <gtest/gtest.h>

#include "backend/requests/Zip.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Clock.h"

using namespace zephrun;

namespace {

constexpr double Hour = 3600;

TEST(GiftRecords, AFriendWaitsADayAndTheCountRestartsWithItsWindow) {
    Clock::simulate(1'800'000'000'000);
    GiftsSentData sent;
    sent.addGiftsData(7, GiftsSentData::Gift_Coins);
    sent.addGiftsData(7, GiftsSentData::Gift_Return_Gift_Energies);
    Clock::advance(Hour);
    sent.addGiftsData(8, GiftsSentData::Gift_Coins);
    // One hour of the day has passed, so 23 remain. The return gift of energies starts no wait,
    // and -1 stands for none.
    EXPECT_EQ(sent.getCoinsSentTimeString(7), "23h:00m");
    EXPECT_EQ(sent.getEenergiesSentTimeString(7), "-1");

    Clock::advance(23.5 * Hour);
    EXPECT_EQ(sent.getCoinsSentTimeString(7), "-1");
    EXPECT_EQ(sent.getCoinsSentTimeString(8), "30m:00s");
    EXPECT_EQ(sent.coinsData.size(), 1u);
    // After 24.5 hours the record of friend 7 is gone and friend 8 has half an hour left, yet the
    // count stays at 2 until the reset.
    EXPECT_EQ(sent.coinsSentCount, 2);
    sent.reset();
    EXPECT_EQ(sent.coinsSentCount, 0);
}

TEST(GiftRecords, TheBlobKeepsItsFormAndAnUnreadableOneChangesNothing) {
    const std::string text = R"({"coinsSentCount":1,"energySentCount":2,"coinsGiftSentTime":9000000000000,)"
                             R"("energyGiftSentTime":9000000000001,"coinsData":[{"userId":7,"time":5}],)"
                             R"("EnergiesData":[]})";
    GiftsSentData sent;
    for (const std::string& blob : {Zip::CompressToString(text), Zip::CompressToString(text), std::string("junk"),
                                    Zip::CompressToString("[1]")}) {
        // Loading the same blob twice must not add to it, and neither junk nor JSON of the wrong
        // shape may wipe what was loaded.
        sent.actualLoad(blob);
        EXPECT_EQ(Zip::DecompressString(sent.getCompressedGiftData()), text);
    }
}

}  // namespace
