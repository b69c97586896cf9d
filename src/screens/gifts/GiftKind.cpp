/*
 * Answers every question that differs between energy and coin gifts by choosing the matching part
 * of PlayerProfile. It holds nothing but the gift id, so it is cheap to copy and always reads the
 * profile's present state. An id other than that of energies is treated as coins.
 */
#include "screens/gifts/GiftKind.h"

#include "backend/requests/ExtraData.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "protocol/KelpoApiConstants.h"

namespace zephrun {

namespace {

// Gives an empty array when nothing matches, so callers test its size.
Json idsOf(const std::vector<GiftsRecievedData>& gifts, int kind) {
    Json ids = Json::array();
    for (const GiftsRecievedData& gift : gifts) {
        if (gift.GiftId() == kind) ids.push(gift.GiftAutoId());
    }
    return ids;
}

}  // namespace

bool GiftKind::isEnergy() const {
    return giftId == GiftsSentData::Gift_Energies;
}

int64_t GiftKind::amount() const {
    return isEnergy() ? PlayerProfile::energyGiftCount : PlayerProfile::coinsGiftCount;
}

// The argument counts gifts, not units: one energy gift takes the singular even if it brings
// several energies. Coins have one form for any count.
const std::string& GiftKind::unit(size_t gifts) const {
    if (!isEnergy()) return StringConstants::Coins_Localised;
    return gifts > 1 ? StringConstants::Energies_Localised : StringConstants::Energy_Localised;
}

int64_t GiftKind::sentToday() const {
    return isEnergy() ? PlayerProfile::giftsSentData.energySentCount : PlayerProfile::giftsSentData.coinsSentCount;
}

std::optional<std::string> GiftKind::waitOf(int64_t userId) const {
    std::string wait =
        isEnergy() ? PlayerProfile::getEenergiesSentTimeString(userId) : PlayerProfile::getCoinsSentTimeString(userId);
    // The profile returns the text "-1" when no wait is running; it must not reach the screen.
    if (wait == "-1") return std::nullopt;
    return wait;
}

Json GiftKind::waitingIds() const {
    return idsOf(PlayerProfile::giftsRecieved, giftId);
}

Json GiftKind::waitingIds(std::string_view fromFbId) const {
    return idsOf(isEnergy() ? PlayerProfile::isEnergyRecieved(fromFbId) : PlayerProfile::isCoinsRecieved(fromFbId),
                 giftId);
}

// Returns a reference to the profile's own flag, so assigning to the result changes the profile.
bool& GiftKind::visited() const {
    return isEnergy() ? PlayerProfile::visitedenergiesGiftRecived : PlayerProfile::visitedcoinsGiftRecived;
}

// Wraps the ids twice, as a gift object that holds the id list under its own key.
ExtraData collecting(Json giftAutoIds) {
    using Keys = KelpoApiConstants;
    return {{Keys::ATTRIBUTE_Gift, Json::object({{Keys::ATTRIBUTE_giftAutoIds, std::move(giftAutoIds)}})}};
}

}  // namespace zephrun
