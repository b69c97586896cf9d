#pragma once

#include "screens/gifts/GiftsData.h"

namespace zephrun {

/// Which friends have had a gift lately, and how many of each kind went out in its window. The back end keeps it.
class GiftsSentData {
public:
    static constexpr int Gift_Coins = 0, Gift_Energies = 1, Gift_Return_Gift_Energies = 2;

    /// When each kind's window began, on the game clock.
    int64_t coinsGiftSentTime = 0;
    int64_t energyGiftSentTime = 0;
    int64_t coinsSentCount = 0;
    int64_t energySentCount = 0;
    std::vector<GiftsData> coinsData;
    std::vector<GiftsData> EnergiesData;

    /// Records a coin or energy gift sent now.
    void addGiftsData(int64_t userId, int giftId);
    /// The wait before that friend may have another, or "-1" when there is none.
    std::string getCoinsSentTimeString(int64_t userId);
    std::string getEenergiesSentTimeString(int64_t userId);
    /// Restarts the counts whose window has passed.
    void reset();

    Json getJsonData() const;
    void setJsonData(const Json& json);
    std::string getCompressedGiftData() const;
    /// An unreadable blob changes nothing.
    void actualLoad(std::string_view blob);
};

}  // namespace zephrun
