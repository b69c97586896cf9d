/*
 * Finds where a footprint fits on the grid and changes the flags of the cells under one.
 * isItemOnValidPosition is the test behind the searches: firstFit scans a band with it,
 * getRandomAvaliablePoint draws against it, and bestOfRandomSpots compares several drawn spots by
 * their average distance to pieces of one type. A search reserves nothing; a spot counts as taken
 * once isUsable is cleared, as by writeCollisionCell. A result with -1 in it means that no spot
 * was found.
 */
#include <cmath>

#include "attack/defences/DefenceController.h"
#include "core/engine/ScriptedMatches.h"
#include "core/records/Postion.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/data/Random.h"
#include "village/grid/Grid.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

/// Draws before the random search gives way to a scan.
constexpr int MaxDraws = 300;

/// The origins that a search may choose: from `first` up to but not including `end`.
struct Band {
    Cell first, end;
};

template <class Visit>
void forEachCell(int row, int col, int rows, int cols, Visit visit) {
    Grid& grid = Grid::Instance();
    // The part of a footprint that lies off the grid is left out. The end is summed in 64 bits so
    // that a large count cannot overflow an int.
    const auto end = [](int64_t from, int count, int size) { return std::min<int64_t>(from + count, size); };
    for (int r = std::max(row, 0); r < end(row, rows, Grid::gridSizeX); ++r) {
        for (int c = std::max(col, 0); c < end(col, cols, Grid::gridSizeY); ++c) {
            if (ANode* cell = grid.GetNode(r, c)) visit(*cell);
        }
    }
}

Cell firstFit(Band band, int rows, int cols) {
    // The lowest row wins, then the lowest column, so this gives the first fit and not the nearest
    // one.
    for (int row = band.first.row; row < band.end.row; ++row) {
        for (int col = band.first.col; col < band.end.col; ++col) {
            if (Util::isItemOnValidPosition(row, col, rows, cols)) return {row, col};
        }
    }
    return {};
}

Band wholeGrid() {
    return {{0, 0}, {Grid::gridSizeX, Grid::gridSizeY}};
}

Band bandInUse(bool checkBounfry) {
    const Cell size = wholeGrid().end;
    // On 90 by 90 cells this leaves origins in rows 35 to 54 and columns 35 to 39.
    if (checkBounfry) return {{35, 35}, {size.row - 35, size.col - 50}};
    // A beginner finds things near the middle of the map.
    if (!ScriptedMatches::haveAllBegun()) return {{30, 30}, {size.row - 30, size.col - 30}};
    return wholeGrid();
}

Cell recordedCell(const BuildingController& building) {
    return building.PostionData() ? Cell{building.PostionData()->row, building.PostionData()->col} : Cell{};
}

Cell recordedCell(const DefenceController& defence) {
    return defence.DefenceData() ? Cell{defence.DefenceData()->Row(), defence.DefenceData()->Col()} : Cell{};
}

template <class Kind, class Piece>
int64_t averageDistance(Cell from, Kind type, const std::vector<Ref<Piece>>& list) {
    int64_t sum = 0, count = 0;
    for (const Piece* piece : list) {
        if (!piece || piece->type != type) continue;
        const Cell cell = recordedCell(*piece);
        sum += Util::getDistance(from.row, from.col, cell.row, cell.col);
        ++count;
    }
    // Without a piece of that type the average is 0. Whole-number division drops the fraction:
    // distances 3 and 4 give 3.
    return count == 0 ? 0 : sum / count;
}

template <class Kind, class Piece>
Cell bestOfRandomSpots(Kind type, int w, int h, int passes, bool closest, const std::vector<Ref<Piece>>& list) {
    // Starts as none, so that the first spot is taken whatever its distance.
    Cell best{0, -1};
    int64_t bestDistance = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const Cell spot = Util::getRandomAvaliablePoint(w, h, false);
        // The draw has by then scanned the whole grid, so further passes would fail as well.
        if (spot.isNone()) return spot;
        const int64_t distance = averageDistance(spot, type, list);
        // Averages of 12, 20 and 15 leave the second spot, or the first when `closest` is set.
        // Equal averages keep the earlier spot.
        if (best.isNone() || (closest ? distance < bestDistance : distance > bestDistance)) {
            best = spot;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

bool Util::isItemOnValidPosition(int row, int col, int maxRows, int maxCols) {
    Grid& grid = Grid::Instance();
    for (int i = 0; i < maxRows; ++i) {
        for (int j = 0; j < maxCols; ++j) {
            const ANode* cell = grid.GetNode(row + i, col + j);
            // A footprint that reaches off the grid is refused here, whereas forEachCell clips it.
            // One without cells fits anywhere.
            if (!cell || !cell->isUsable) return false;
        }
    }
    return true;
}

void Util::writeCollisionCell(int row, int col, int maxRows, int maxCols, bool availabilty) {
    forEachCell(row, col, maxRows, maxCols, [=](ANode& cell) { cell.isUsable = availabilty; });
}

void Util::setCanTornadoMove(int row, int col, int maxRows, int maxCols, bool availabilty) {
    forEachCell(row, col, maxRows, maxCols, [=](ANode& cell) { cell.CanMoveTornado = availabilty; });
}

void Util::AddDestroyedTiles(int row, int col, int maxRow, int maxCol) {
    forEachCell(row, col, maxRow, maxCol, [](ANode& cell) { Grid::Instance().addGameObjetToNode(&cell); });
}

std::vector<std::vector<bool>> Util::InvalidRowCol(int row, int col, int maxRow, int maxCol) {
    std::vector available(std::max(maxRow, 0), std::vector(std::max(maxCol, 0), true));
    // Indices count from the footprint's origin: with `row` 10, the cell in row 12 goes to
    // available[2]. True stands for a free cell.
    forEachCell(row, col, maxRow, maxCol,
                [&](const ANode& cell) { available[cell.gridX - row][cell.gridY - col] = cell.isUsable; });
    return available;
}

Cell Util::getItemValidPosionAroundItem(int maxRows, int maxCols, int currentX, int currentY) {
    if (maxRows == 1 && maxCols == 1) {
        // A single cell is first sought close by: from (10, 10) that is rows 9 to 11 and columns
        // 10 to 11.
        const Cell beside = firstFit({{currentX - 1, currentY}, {currentX + 2, currentY + 2}}, 1, 1);
        if (!beside.isNone()) return beside;
    }
    // A 2 by 2 item at (10, 10) tries origins 8 to 13 both ways. The band needs no clipping, as
    // isItemOnValidPosition refuses places off the grid.
    const Band around{{currentX - maxRows, currentY - maxCols}, {currentX + 2 * maxRows, currentY + 2 * maxCols}};
    return firstFit(around, maxRows, maxCols);
}

Cell Util::getRandomAvaliablePoint(int w, int h, bool checkBounfry) {
    const Band band = bandInUse(checkBounfry);
    // When the draws find nothing, a scan settles it, first in the band and then over the whole
    // grid, so none comes back only if the footprint fits nowhere.
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const int row = Random::integer(band.first.row, band.end.row);
        const int col = Random::integer(band.first.col, band.end.col);
        if (isItemOnValidPosition(row, col, w, h)) return {row, col};
    }
    const Cell inBand = firstFit(band, w, h);
    return inBand.isNone() ? firstFit(wholeGrid(), w, h) : inBand;
}

int64_t Util::getDistance(int row1, int col1, int row2, int col2) {
    const double rows = static_cast<double>(row1) - row2, cols = static_cast<double>(col1) - col2;
    return saturate(std::sqrt(rows * rows + cols * cols));
}

int64_t Util::getAverageDistance(int row1, int col1, BuildingType type,
                                 const std::vector<Ref<BuildingController>>& list) {
    return averageDistance({row1, col1}, type, list);
}

int64_t Util::getAverageDistance(int row1, int col1, DEFENCE_TYPE type,
                                 const std::vector<Ref<DefenceController>>& list) {
    return averageDistance({row1, col1}, type, list);
}

Cell Util::getDistancedPointFromCcenter(DEFENCE_TYPE id, int w, int h, int passes, bool checkClose, int /*centerX*/,
                                        int /*centerY*/, const std::vector<Ref<DefenceController>>& list) {
    // The centre plays no part: distance is measured to the pieces of the same type in the list.
    return bestOfRandomSpots(id, w, h, passes, checkClose, list);
}

Cell Util::getDistancedPointFromCcenter(BuildingType id, int w, int h, int passes, bool checkClose, int /*centerX*/,
                                        int /*centerY*/, const std::vector<Ref<BuildingController>>& list,
                                        bool /*checkFromBoundry*/) {
    return getDistancedPoint(id, w, h, passes, checkClose, list);
}

Cell Util::getDistancedPoint(BuildingType id, int w, int h, int passes, bool checkClose,
                             const std::vector<Ref<BuildingController>>& list) {
    return bestOfRandomSpots(id, w, h, passes, checkClose, list);
}

}  // namespace zephrun
