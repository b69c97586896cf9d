#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>

#include "server/Vocabulary.h"

namespace zephrun::server {

struct Footprint {
    int rows = 0;
    int cols = 0;
};

/// Cells by row, then column.
using CellMask = std::array<std::bitset<GridSize>, GridSize>;

struct LevelMap {
    std::string hash;
    /// Of the building kinds, the first at index 0.
    std::array<Footprint, BuildingKinds> footprints;
    /// Where something may be built.
    CellMask free;
};

/// The baked level bundles and their index.
class LevelMaps {
public:
    explicit LevelMaps(std::string bundleFolder);

    /// The map that the game shows at a level; null when it was not baked.
    const LevelMap* forLevel(int level) const;
    /// The "AssetHashSet" of the configuration.
    Json hashes() const;
    /// The bytes of a bundle that the index lists.
    std::optional<std::string> bundle(int number) const;

private:
    std::string folder_;
    std::map<int, LevelMap> maps_;
};

}  // namespace zephrun::server
