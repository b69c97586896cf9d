/*
 * Makes up a village on a level's map, with the work done in the constructor and the results kept
 * as lists of placements and defences. Walls go first, then buildings, then traps: each asks for a
 * random spot near the middle of the free cells, marks the cells it covers as taken and appends a
 * record. Later steps ask for a smaller gap, so big pieces get their room before small ones fill
 * what is left. A piece that finds no spot is left out, so a crowded map gives a smaller village,
 * not an error.
 */
#include "server/battle/VillageBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zephrun::server {

namespace {

constexpr Footprint DefenceSize{2, 2};
constexpr int Lane = 2;
constexpr int FewestOfKind = 2;

/// The search for a spot starts within this many cells of the middle and widens with each miss.
constexpr double FirstRadius = 13;
// With 400 tries, the last one searches within 13 + 0.15 * 399, or about 72.9 cells.
constexpr double RadiusStep = 0.15;
constexpr int Tries = 400;

constexpr int ShortestWall = 4;
constexpr int LongestWall = 7;
constexpr int LevelsPerWall = 4;

/// A kind appears at `fromLevel`, and gains one every `levelsPerPiece` up to what a player may place.
struct Arming {
    Defence::Type type;
    int fromLevel;
    int levelsPerPiece;
    int limit;
};

// A level 5 village tries for min(1 + (5 - 1) / 2, 5) = 3 mines, and from level 9 on for the full
// 5.
constexpr Arming Armings[] = {
    {Defence::Mine, 1, 2, 5},  {Defence::EmptyChest, 2, 6, 2}, {Defence::Balloons, 3, 6, 2},
    {Defence::Tesla, 5, 6, 2}, {Defence::Chopper, 7, 1, 1},
};

}  // namespace

// Keeps a reference to the map's free cells, so the map must outlive the builder.
VillageBuilder::VillageBuilder(const LevelMap& map, int level, Dice& dice, int64_t now)
    : free_(map.free), dice_(dice), now_(now), middle_(middleOf(map.free)) {
    constexpr int MostWalls = 4;
    // One wall up to level 3, two from level 4, three from level 8 and four from level 12.
    for (int wall = std::min(1 + level / LevelsPerWall, MostWalls); wall > 0; --wall) buildWall();

    // Round by round, so that every kind stands even where room runs out.
    std::array<int, BuildingKinds> wanted{};
    for (int& count : wanted) count = dice_.between(FewestOfKind, BuildingsPerKind);
    for (int round = 0; round < BuildingsPerKind; ++round) {
        for (int index = 0; index < BuildingKinds; ++index) {
            if (round < wanted.at(index)) build(index + 1, map.footprints.at(index));
        }
    }

    for (const auto& [type, fromLevel, levelsPerPiece, limit] : Armings) {
        if (level < fromLevel) continue;
        for (int left = std::min(1 + (level - fromLevel) / levelsPerPiece, limit); left > 0; --left) {
            if (const auto spot = findSpot(DefenceSize, 1)) plant(type, *spot);
        }
    }
}

// The average of the free cells, in whole numbers. It divides by their count, so it relies on
// LevelMaps refusing a map without free cells.
VillageBuilder::Cell VillageBuilder::middleOf(const CellMask& cells) {
    Cell sum{0, 0};
    int count = 0;
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            if (!cells[row][col]) continue;
            sum = {sum.row + row, sum.col + col};
            ++count;
        }
    }
    return {sum.row / count, sum.col / count};
}

// Straight lines with lanes around them, so that walls never pen the tornado in.
void VillageBuilder::buildWall() {
    const int pieces = dice_.between(ShortestWall, LongestWall);
    const Cell step = dice_.chance(0.5) ? Cell{DefenceSize.rows, 0} : Cell{0, DefenceSize.cols};
    // The pieces touch, as each step is as long as a piece: five in a column cover 2 + 2 * 4 = 10
    // rows and 2 columns. The whole line is searched for at once, so its pieces need no check of
    // their own.
    const Footprint line{DefenceSize.rows + step.row * (pieces - 1), DefenceSize.cols + step.col * (pieces - 1)};
    const auto start = findSpot(line, 2 * Lane);
    if (!start) return;
    for (int i = 0; i < pieces; ++i) plant(Defence::Wall, {start->row + step.row * i, start->col + step.col * i});
}

// A flipped building covers its footprint with the sides swapped, but its record keeps the
// unswapped size and tells of the turn by a `flipId` of -1.
void VillageBuilder::build(int kind, Footprint size) {
    const bool flipped = dice_.chance(0.25);
    const Footprint covered = flipped ? Footprint{size.cols, size.rows} : size;
    const auto spot = findSpot(covered, Lane);
    if (!spot) return;
    take(*spot, covered);
    placements_.push_back({.type = kind,
                           .col = spot->col,
                           .row = spot->row,
                           .width = size.rows,
                           .height = size.cols,
                           .helperIndex = static_cast<int>(placements_.size()) + 1,
                           .flipId = flipped ? -1 : 1});
}

// Does not check the cell, so the caller must have got it from findSpot.
void VillageBuilder::plant(Defence::Type type, Cell cell) {
    take(cell, DefenceSize);
    defences_.push_back({.type = type,
                         .state = Defence::InAction,
                         .id = std::ssize(defences_) + 1,
                         .row = cell.row,
                         .col = cell.col,
                         .sizeX = DefenceSize.rows,
                         .sizeY = DefenceSize.cols,
                         .time = now_});
}

std::optional<VillageBuilder::Cell> VillageBuilder::findSpot(Footprint size, int gap) {
    for (int attempt = 0; attempt < Tries; ++attempt) {
        // The square root spreads the spots evenly over the disc; a plain random distance would
        // crowd them at the middle.
        const double distance = (FirstRadius + RadiusStep * attempt) * std::sqrt(dice_.between(0.0, 1.0));
        const double angle = dice_.between(0.0, 2 * std::numbers::pi);
        const Cell cell{middle_.row + static_cast<int>(distance * std::cos(angle)) - size.rows / 2,
                        middle_.col + static_cast<int>(distance * std::sin(angle)) - size.cols / 2};
        if (fits(cell, size, gap)) return cell;
    }
    return std::nullopt;
}

// The gap counts only against taken cells. Unfree cells matter just under the piece itself, so it
// may stand right at the edge of the free land, and the margin is cut off at the grid's border.
bool VillageBuilder::fits(Cell cell, Footprint size, int gap) const {
    const Cell end{cell.row + size.rows, cell.col + size.cols};
    if (cell.row < 0 || cell.col < 0 || end.row > GridSize || end.col > GridSize) return false;
    for (int row = std::max(cell.row - gap, 0); row < std::min(end.row + gap, GridSize); ++row) {
        for (int col = std::max(cell.col - gap, 0); col < std::min(end.col + gap, GridSize); ++col) {
            const bool covered = row >= cell.row && row < end.row && col >= cell.col && col < end.col;
            if (taken_[row][col] || (covered && !free_[row][col])) return false;
        }
    }
    return true;
}

// Marks the piece without its gap, since each newcomer brings its own gap to fits.
void VillageBuilder::take(Cell cell, Footprint size) {
    for (int row = cell.row; row < cell.row + size.rows; ++row) {
        for (int col = cell.col; col < cell.col + size.cols; ++col) taken_[row][col] = true;
    }
}

}  // namespace zephrun::server
