#pragma once

#include <optional>
#include <vector>

#include "server/Dice.h"
#include "server/content/LevelMaps.h"
#include "server/players/Defences.h"
#include "server/players/Placements.h"

namespace zephrun::server {

/// Lays a village out as a player might: walls, buildings with lanes between them, then traps in the gaps.
class VillageBuilder {
public:
    VillageBuilder(const LevelMap& map, int level, Dice& dice, int64_t now);

    Placements placements() const { return Placements::of(placements_); }
    Defences defences() const { return Defences::of(defences_, std::ssize(defences_)); }

private:
    struct Cell {
        int row;
        int col;
    };

    static Cell middleOf(const CellMask& cells);
    void buildWall();
    void build(int kind, Footprint size);
    void plant(Defence::Type type, Cell cell);
    /// A random spot as near the middle as there is room, `gap` cells clear of all that was built.
    std::optional<Cell> findSpot(Footprint size, int gap);
    bool fits(Cell cell, Footprint size, int gap) const;
    void take(Cell cell, Footprint size);

    const CellMask& free_;
    Dice& dice_;
    int64_t now_;
    Cell middle_;
    CellMask taken_;
    std::vector<Placement> placements_;
    std::vector<Defence> defences_;
};

}  // namespace zephrun::server
