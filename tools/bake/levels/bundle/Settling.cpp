/*
 * Places a bot's buildings and a level's groves on a grid of cells, where x is the row and y the
 * column. Both follow the same pattern: look up the kind, ask whether its footprint fits, then
 * take the cells so that later things keep off. A building that doesn't fit is an error in the
 * bot's file, while a decoration that doesn't fit is simply tried elsewhere. Since the cells are
 * shared, whatever is placed first wins.
 */
#include "bundle/Settling.h"

#include "bundle/Kinds.h"

namespace bake::levels {
namespace {

using glm::ivec2;
using glm::vec2;
using platform::Json;
using zephrun::LevelDescription;

// Cells on either side of the middle one, which makes a square of 9 by 9.
constexpr int LandingReach = 4;

// Fails separately for a known type that this level doesn't have. The reference comes from the
// level's own lookup, so the level must outlive it.
const LevelDescription::Kind& kindNamed(const Source& name, const LevelDescription& level) {
    const auto* kind = level.find(readChoice(name, TypeNames));
    if (!kind) name.fail("is not in the level's catalogue");
    return *kind;
}

/// Of a few spots the one furthest from the groves so far.
vec2 groveCentre(const Island& island, bool inland, const Line& others, Chance& chance) {
    constexpr int Tries = 8;
    vec2 best{};
    float bestClearance = -1;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const float angle = chance.spread(Pi);
        // A negative distance from the shore leads inland: 7 to 14 cells for an inland grove, 2 to
        // 3.5 for the others.
        const vec2 spot = island.mainland.shore(angle, inland ? -chance.between(7, 14) : -chance.between(2, 3.5f));
        // Distance to a path counts threefold. A spot 2 cells from a path and 5 from the nearest
        // grove scores min(6, 5) = 5.
        float clearance = island.distanceToPath(spot) * 3;
        for (const vec2 other : others) clearance = std::min(clearance, distance(spot, other));
        if (clearance > bestClearance) best = spot, bestClearance = clearance;
    }
    return best;
}

}  // namespace

void keepLandingClear(Cells& cells) {
    cells.take(ivec2(IslandCentre) - LandingReach, ivec2(2 * LandingReach + 1));
}

Json settleBot(const Source& bot, const LevelDescription& level, Cells& cells) {
    bot.allow({"name", "userId", "avatar", "coins", "buildings"});
    Json positions = Json::array();
    for (const Source& building : bot["buildings"].items()) {
        building.allow({"kind", "row", "col", "flip"});
        const auto& kind = kindNamed(building["kind"], level);
        const ivec2 origin(building["row"].integer(), building["col"].integer()), drawn(kind.width, kind.height);
        // Flipping swaps the sides on the grid only; the profile below keeps the unflipped width
        // and height beside flipId.
        const ivec2 size = building.flag("flip") ? ivec2(drawn.y, drawn.x) : drawn;
        // The test covers the bare footprint, the taking one cell more on each side: 2 by 3 cells
        // at row 10, column 10 take rows 9 to 12 and columns 9 to 13.
        if (!cells.fits(origin, size))
            building.fail("is off the land, in the middle, or too close to another building");
        // A cell of room all round keeps trees from hiding it.
        cells.take(origin - 1, size + 2);
        // The size is read before the push, so helperIndex counts from 1.
        positions.push(Json::object({{"type", kind.type},
                                     {"col", origin.y},
                                     {"row", origin.x},
                                     {"width", drawn.x},
                                     {"height", drawn.y},
                                     {"adjustedByHardWorker", false},
                                     {"helperIndex", positions.size() + 1},
                                     {"isDamaged", false},
                                     {"flipId", building.flag("flip") ? -1 : 1}}));
    }
    return Json::object({{"profile", Json::object({{"positions", positions},
                                                   {"BuildingsAvailableToDestory", positions.size()},
                                                   {"defenceData", Json::object({{"defenceElements", Json::array()}})},
                                                   {"name", bot["name"].text()},
                                                   {"XP", level.xp},
                                                   {"Coins", bot["coins"].number()},
                                                   {"avtar", bot["avatar"].integer()},
                                                   {"userId", bot["userId"].integer()}})}});
}

Json plantGroves(const Source& groves, const LevelDescription& level, const Island& island, Cells& cells) {
    constexpr int Tries = 200;
    constexpr float FirstReach = 1.2f, Widening = 0.035f;
    Chance chance(level.name);
    Line centres;
    Json scenery = Json::array();
    for (const Source& grove : groves.items()) {
        grove.allow({"of", "count", "size", "inland"});
        const std::vector<Source> names = grove["of"].items();
        // An empty list would make the modulo below divide by zero.
        if (names.empty()) grove["of"].fail("is empty");
        for (int count = grove["count"].integer(); count > 0; --count) {
            const vec2 centre = groveCentre(island, grove.flag("inland"), centres, chance);
            centres.push_back(centre);
            // A grove that runs out of tries stays smaller than its size, without an error.
            for (int planted = 0, attempt = 0; planted < grove["size"].integer() && attempt < Tries; ++attempt) {
                // Kinds take turns by what has been planted, so one that didn't fit is tried again
                // at the next spot.
                const auto& kind = kindNamed(names[planted % names.size()], level);
                // The disc widens with failures and with the grove itself: at attempt 20 with 3
                // planted its radius is 1.2 + 0.7 + 0.6 = 2.5 cells.
                const ivec2 size(kind.width),
                    origin(round(centre + chance.inDisc() * (FirstReach + attempt * Widening + planted * 0.2f)));
                // Measured from the middle of the square: a piece 2 cells wide must keep 1.6 cells
                // from a path.
                if (!cells.fits(origin, size) ||
                    island.distanceToPath(vec2(origin) + vec2(size - 1) / 2.f) < 0.6f + size.x * 0.5f)
                    continue;
                cells.take(origin, size);
                scenery.push(Json::object(
                    {{"type", kind.type}, {"row", origin.x}, {"col", origin.y}, {"flip", chance.below(3) == 0}}));
                ++planted;
            }
        }
    }
    return scenery;
}

}  // namespace bake::levels
