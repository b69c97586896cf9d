#pragma once

#include <memory>

#include "core/base/Runtime.h"

namespace zephrun {

enum class BuildingType;

/// One placed object of a village. Its owner's list and the map object built from it share the record.
struct Postion {
    BuildingType type{};
    int col = 0;
    int row = 0;
    /// The footprint in rows and columns, as in the template; not swapped when mirrored.
    int width = 0;
    int height = 0;
    bool adjustedByHardWorker = false;
    /// Counts the player's placements from 1.
    int helperIndex = 0;
    bool isDamaged = false;
    /// 1, or -1 when mirrored.
    int flipId = 1;
    /// Destroyed by this player in the attack under way; never stored.
    bool isDamagedByMe = false;

    int FlipId() const { return flipId; }
    void setFlipId(int value) { flipId = value; }

    Json getJson() const;
    /// What is absent reads as 0, but for "flipId", which then stays.
    void setJson(const Json& json);
};

using PostionList = std::vector<std::shared_ptr<Postion>>;

/// One new record for each element of the array.
PostionList readPostions(const Json& array);
Json writePostions(const PostionList& postions);
int countUndamaged(const PostionList& postions);
/// The array that an attack report carries as text; empty for no text. Throws when it is no JSON.
Json parseReportedPostions(std::string_view text);

}  // namespace zephrun
