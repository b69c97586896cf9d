/*
 * Reads the index of the baked level bundles once, at construction, and keeps each level's hash,
 * footprints and free cells in memory. The bundles themselves are read from the folder on each
 * request.
 */
#include "server/content/LevelMaps.h"

#include <algorithm>

#include "server/api/Field.h"
#include "server/content/ContentFile.h"

namespace zephrun::server {

namespace {

constexpr int MapCount = 15;

// Cells start out closed, so a short row or a missing one leaves the rest of its cells unfree.
CellMask readCells(const Field& list) {
    CellMask cells;
    size_t row = 0;
    for (const Field& line : list.items(GridSize)) {
        const std::string text = line.text(GridSize);
        for (size_t col = 0; col < text.size(); ++col) cells.at(row)[col] = text[col] == '1';
        ++row;
    }
    if (cells == CellMask{}) list.refuse("leaves no room");
    return cells;
}

LevelMap readMap(const Field& level) {
    LevelMap map{.hash = level["hash"].text(), .free = readCells(level["free"])};
    for (int kind = 1; kind <= BuildingKinds; ++kind) {
        const Field size = level["footprints"][std::to_string(kind)];
        const auto side = [&](size_t index) { return Field(size.json()[index], "footprints").integer(1, GridSize); };
        map.footprints.at(kind - 1) = {side(0), side(1)};
    }
    return map;
}

}  // namespace

// Level 1 must be there because forLevel falls back on it.
LevelMaps::LevelMaps(std::string bundleFolder) : folder_(std::move(bundleFolder)) {
    readContentFile(folder_ + "/index.json", [this](const Json& index) {
        const Field levels = Field(index)["levels"];
        for (const Field& level : levels.items(MapCount)) maps_[level["xp"].integer(1, MapCount)] = readMap(level);
        if (!maps_.contains(1)) levels.refuse("lacks the first level");
    });
}

// Levels past 15 go round again: 16 gives map 1, 29 gives 14, and 30, whose remainder is 0, gives
// 1.
const LevelMap* LevelMaps::forLevel(int level) const {
    const auto found = maps_.find(level <= MapCount ? level : std::max(level % MapCount, 1));
    return found == maps_.end() ? nullptr : &found->second;
}

Json LevelMaps::hashes() const {
    Json list = Json::array();
    for (const auto& [number, map] : maps_) list.push(Json::object({{"xp", number}, {"hash", map.hash}}));
    return list;
}

std::optional<std::string> LevelMaps::bundle(int number) const {
    // Only numbers from the index become part of a path.
    if (!maps_.contains(number)) return std::nullopt;
    return platform::readFile(folder_ + "/xp" + std::to_string(number));
}

}  // namespace zephrun::server
