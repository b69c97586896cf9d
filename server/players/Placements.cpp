/*
 * Converts a village between its JSON list and Placement values, and applies the damage of an
 * attack to it. Whatever is changed goes back through Placements::of, which recounts the standing
 * buildings, so that count and text stay in step.
 */
#include "server/players/Placements.h"

#include <algorithm>
#include "protocol/PlacementKeys.h"

namespace zephrun::server {

namespace {

using namespace PlacementKeys;

constexpr size_t MaxPlacements = 100;
constexpr int LastObjectKind = 22;

// A missing helper index becomes 0, which findSame takes as having no ordinal. The flip ends up as
// -1 or 1: a missing one or a 0 counts as 1.
Placement readOne(const Field& item) {
    return {
        .type = item[Keys::ATTRIBUTE_type].integer(0, LastObjectKind),
        .col = item[Keys::ATTRIBUTE_col].integer(0, GridSize - 1),
        .row = item[Keys::ATTRIBUTE_row].integer(0, GridSize - 1),
        .width = item[Width].integer(0, GridSize),
        .height = item[Height].integer(0, GridSize),
        .adjustedByHardWorker = item[Adjusted] && item[Adjusted].flag(),
        .helperIndex = item[HelperIndex] ? item[HelperIndex].integer(0, INT32_MAX) : 0,
        .isDamaged = item[IsDamaged].flag(),
        .flipId = item[FlipId] && item[FlipId].integer(-1, 1) < 0 ? -1 : 1,
    };
}

Json toJson(const Placement& one) {
    return Json::object({{Keys::ATTRIBUTE_type, one.type},
                         {Keys::ATTRIBUTE_col, one.col},
                         {Keys::ATTRIBUTE_row, one.row},
                         {Width, one.width},
                         {Height, one.height},
                         {Adjusted, one.adjustedByHardWorker},
                         {HelperIndex, one.helperIndex},
                         {IsDamaged, one.isDamaged},
                         {FlipId, one.flipId}});
}

/// By its cell; or by its ordinal, since the owner may have moved it during the attack.
Placement* findSame(std::vector<Placement>& village, const Placement& wanted) {
    // Only a fallback: the search goes on after a match by ordinal, because an object of that type
    // on the wanted cell, even later in the list, is preferred.
    Placement* moved = nullptr;
    for (Placement& one : village) {
        if (one.type != wanted.type) continue;
        if (one.row == wanted.row && one.col == wanted.col) return &one;
        // Without the test for 0, any two objects of one type that lack an ordinal would match.
        if (one.helperIndex > 0 && one.helperIndex == wanted.helperIndex) moved = &one;
    }
    return moved;
}

}  // namespace

std::vector<Placement> Placements::read(const Field& list) {
    std::vector<Placement> placements;
    for (const Field& item : list.items(MaxPlacements)) placements.push_back(readOne(item));
    return placements;
}

Placements Placements::of(const std::vector<Placement>& list) {
    Json json = Json::array();
    for (const Placement& one : list) json.push(toJson(one));
    return {static_cast<int>(std::ranges::count_if(list, &Placement::stands)), json.dump()};
}

// Damage is added but not repaired: a hit reported as undamaged changes nothing, and one that
// matches no object is skipped. If 1 of 5 standing buildings is hit, the count becomes 4.
void Placements::suffer(const std::vector<Placement>& reported) {
    std::vector<Placement> village = list();
    for (const Placement& hit : reported) {
        if (Placement* own = findSame(village, hit); own && hit.isDamaged) own->isDamaged = true;
    }
    *this = of(village);
}

}  // namespace zephrun::server
