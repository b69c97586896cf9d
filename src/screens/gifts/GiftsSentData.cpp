/*
 * Keeps account of the gifts sent, by kind, and tells how long a friend must wait for the next
 * one. addGiftsData appends an entry and raises the kind's count, and the first gift of a count
 * also starts its window. One window length serves both the counts, which reset clears, and the
 * single entries, which waitText drops when asked about them. The whole state is written as
 * compressed JSON and read back through the same two tables of fields.
 */
#include "screens/gifts/GiftsSentData.h"

#include "backend/requests/Zip.h"
#include "core/base/Debug.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"

namespace zephrun {

namespace {

// Pairs each key with a member pointer, so that getJsonData and setJsonData loop over the same
// fields and cannot drift apart. Renaming a key here makes numbers stored under the old one
// unreadable.
constexpr std::pair<const char*, int64_t GiftsSentData::*> Numbers[] = {
    {"coinsSentCount", &GiftsSentData::coinsSentCount},
    {"energySentCount", &GiftsSentData::energySentCount},
    {"coinsGiftSentTime", &GiftsSentData::coinsGiftSentTime},
    {"energyGiftSentTime", &GiftsSentData::energyGiftSentTime},
};
constexpr std::pair<const char*, std::vector<GiftsData> GiftsSentData::*> Lists[] = {
    {"coinsData", &GiftsSentData::coinsData},
    {"EnergiesData", &GiftsSentData::EnergiesData},
};

/// What is left of a window that began then.
int64_t millisLeft(int64_t start) {
    // If the limit were 24 hours, a window begun 20 hours ago would have 4 hours left, or
    // 14,400,000 ms; one begun 25 hours ago would give -3,600,000. A negative result means that
    // the window is over.
    return start + PlayerProfile::DAILY_GIFTS_TIME_LIMIT * Util::HOURS_TO_MILLISECEOND - Util::getCurrentMillis();
}

void record(int64_t userId, std::vector<GiftsData>& sent, int64_t& windowStart, int64_t& count) {
    const int64_t now = Util::getCurrentMillis();
    sent.push_back({userId, now});
    // The count is tested before it rises, so only the gift that takes it from 0 to 1 sets the
    // start; later ones leave the window where it is.
    if (count++ == 0) windowStart = now;
}

/// Also drops the friend's entry once it has run out.
std::string waitText(std::vector<GiftsData>& sent, int64_t userId) {
    const auto entry = std::ranges::find(sent, userId, &GiftsData::userId);
    if (entry == sent.end()) return "-1";
    const int64_t left = millisLeft(entry->timeSent);
    if (left >= 0) return Util::GetTimeStringfromMilliseconnds(static_cast<double>(left));
    sent.erase(entry);
    return "-1";
}

}  // namespace

void GiftsSentData::addGiftsData(int64_t userId, int giftId) {
    // Gift_Return_Gift_Energies matches neither test, so a return gift is not recorded and starts
    // no wait.
    if (giftId == Gift_Coins) record(userId, coinsData, coinsGiftSentTime, coinsSentCount);
    if (giftId == Gift_Energies) record(userId, EnergiesData, energyGiftSentTime, energySentCount);
}

std::string GiftsSentData::getCoinsSentTimeString(int64_t userId) {
    return waitText(coinsData, userId);
}

std::string GiftsSentData::getEenergiesSentTimeString(int64_t userId) {
    return waitText(EnergiesData, userId);
}

void GiftsSentData::reset() {
    // Only the count goes back to 0. The old start stays until record sees the next gift and
    // replaces it.
    if (millisLeft(coinsGiftSentTime) <= 0) coinsSentCount = 0;
    if (millisLeft(energyGiftSentTime) <= 0) energySentCount = 0;
}

Json GiftsSentData::getJsonData() const {
    Json json;
    for (const auto& [key, number] : Numbers) json.set(key, this->*number);
    for (const auto& [key, list] : Lists) {
        Json entries = Json::array();
        for (const GiftsData& gift : this->*list) entries.push(gift.getJson());
        json.set(key, entries);
    }
    return json;
}

void GiftsSentData::setJsonData(const Json& json) {
    // One key stands for all four numbers: when it is absent, none of them changes.
    if (json.has("coinsSentCount")) {
        for (const auto& [key, number] : Numbers) this->*number = Util::readInteger(json[key]);
    }
    // Has to follow the reading of the numbers, so that a stored count whose window has ended
    // since comes back as 0.
    reset();
    for (const auto& [key, list] : Lists) {
        // A missing list leaves the one in memory alone, while a present one replaces it, even if
        // it is empty.
        if (!json.has(key)) continue;
        (this->*list).clear();
        for (const Json& entry : json[key].items()) (this->*list).emplace_back().setJson(entry);
    }
}

std::string GiftsSentData::getCompressedGiftData() const {
    return Zip::CompressToString(getJsonData().dump());
}

void GiftsSentData::actualLoad(std::string_view blob) {
    const auto json = Zip::readObject(blob);
    if (!json) return Debug::Log("Gifts data not present");
    setJsonData(*json);
}

}  // namespace zephrun
