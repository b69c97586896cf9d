#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class ExtraData;

/// All that differs between the gifts of coins and those of energies.
struct GiftKind {
    int giftId;

    bool isEnergy() const;
    /// What one gift brings.
    int64_t amount() const;
    /// "Coins", "Energy" or "Energies", for that many gifts.
    const std::string& unit(size_t gifts) const;
    int64_t sentToday() const;
    /// How long the friend must wait for the next gift; none when one may be sent now.
    std::optional<std::string> waitOf(int64_t userId) const;
    /// The ids of the waiting gifts, from anybody or from one friend.
    Json waitingIds() const;
    Json waitingIds(std::string_view fromFbId) const;
    /// Whether this kind's tab was shown since its newest gift arrived.
    bool& visited() const;
};

/// The side data of a request that collects the gifts with these ids.
ExtraData collecting(Json giftAutoIds);

}  // namespace zephrun
