/*
 * Reads the achievement ladders from tuning data and numbers their tiers.
 */
#include "formats/AchievementList.h"

#include <fmt/core.h>

#include "formats/TuningField.h"

namespace zephrun {

namespace {

AchievementList::Ladder readLadder(const TuningField& row) {
    AchievementList::Ladder ladder{
        .id = row["id"].text(), .title = row["title"].text(), .icon = row["icon"].text(), .goal = row["goal"].text()};
    int reached = 0;
    for (const TuningField& target : row["targets"].items()) {
        // The lower bound is one above the previous target, so targets rise strictly: after 10 the
        // next must be at least 11.
        reached = target.integer(reached + 1, 1'000'000'000);
        // The number is the tier's place counted from one, so a ladder "run" has run_1, then
        // run_2; reordering tiers changes what a key refers to.
        ladder.tiers.push_back({.key = fmt::format("{}_{}", ladder.id, ladder.tiers.size() + 1), .target = reached});
    }
    if (ladder.tiers.empty()) row.fail("has no targets");
    return ladder;
}

}  // namespace

AchievementList AchievementList::read(const platform::Json& json) {
    AchievementList list;
    for (const TuningField& row : TuningField(json)["ladders"].items()) list.ladders.push_back(readLadder(row));
    return list;
}

}  // namespace zephrun
