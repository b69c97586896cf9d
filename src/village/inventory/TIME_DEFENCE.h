#pragma once

#include "village/inventory/PlacedDefenceElement.h"

namespace zephrun {

/// The record of a chopper or a tesla, which is in action for some hours after it was placed.
class TIME_DEFENCE : public PlacedDefenceElement {
public:
    using PlacedDefenceElement::PlacedDefenceElement;

    /// The configured hours, in milliseconds.
    static int64_t lifeSpan();
    /// The milliseconds since a start time, which may come from outside and be anything.
    static int64_t ageOf(int64_t start);

    int64_t StartTime() const override { return startTime; }
    void setPostion(int newRow, int newCol, int newSizeX, int newSizeY, bool isSetTime) override;
    Json getJson() const override;
    /// A record within its hours is in action, whatever its stored state.
    void setJson(const Json& json) override;
    void returnToStock() override;

private:
    int64_t startTime = 0;
};

}  // namespace zephrun
