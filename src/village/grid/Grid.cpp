/*
 * Holds the map's cells in one row-by-row array and converts between world points, fractional
 * places and cells. CreateIsoGrid has to run first, as GetNode gives null until then. It builds
 * the array once, so cell pointers stay good while later levels only rewrite the flags from
 * MapData. The neighbour searches go through GetNode and so leave out places off the grid.
 */
#include "village/grid/Grid.h"

#include <cmath>

#include "core/util/Util.h"
#include "platform/data/EnumNames.h"
#include "platform/data/Numbers.h"
#include "platform/data/Random.h"
#include "village/grid/DustMarks.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

/// Halves go to the even neighbour.
int nearest(float value) {
    return saturate<int>(std::nearbyint(value));
}

/// The cell that a key such as "12,7" names.
Cell cellOfKey(std::string_view key) {
    const size_t comma = key.find(',');
    // A key without a comma or with an unreadable number gives a part of -1, for which GetNode
    // returns null, so applyMapData skips it.
    if (comma == key.npos) return {};
    return {parseNumber<int>(key.substr(0, comma)).value_or(-1), parseNumber<int>(key.substr(comma + 1)).value_or(-1)};
}

std::vector<ANode*> onlyUsable(std::vector<ANode*> cells) {
    std::erase_if(cells, [](const ANode* cell) { return !cell->isUsable; });
    return cells;
}

constexpr Cell Left{0, 1}, Down{-1, 0}, Up{1, 0}, Right{0, -1};

}  // namespace

void Grid::onCreate() {
    nodeDiameter = 2 * NodeRadius;
    gridSizeX = nearest(gridSize.x / nodeDiameter);
    gridSizeY = nearest(gridSize.y / nodeDiameter);
}

void Grid::CreateIsoGrid() {
    if (grid.empty()) {
        gridSizeX = saturate<int>(gridSize.x);
        gridSizeY = saturate<int>(gridSize.y);
        grid.reserve(MaxSize());
        for (int row = 0; row < gridSizeX; ++row) {
            for (int col = 0; col < gridSizeY; ++col) grid.emplace_back(false, ScreenToIsoPoints(row, col), row, col);
        }
        if (dustMarks) dustMarks->reserve(grid.size());
    }
    applyMapData();
}

void Grid::applyMapData() {
    std::vector<bool> listed(grid.size());
    for (const auto& [key, flags] : MapData.members()) {
        ANode* cell = GetNode(cellOfKey(key));
        if (!cell) continue;
        listed[cell - grid.data()] = true;
        if (flags.isObject()) cell->setJson(flags);
    }
    for (size_t i = 0; i < grid.size(); ++i) {
        // Cells that the level does not list are closed to placing and to the tornado, so that no
        // flag is left over from the level before.
        if (!listed[i]) grid[i].isUsable = grid[i].CanMoveTornado = false;
    }
}

ANode* Grid::GetNode(int x, int y) {
    if (grid.empty() || x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
    // Must match the order in which CreateIsoGrid fills the array: with 90 columns, cell (2, 5) is
    // at 185.
    return &grid[x * gridSizeY + y];
}

ANode* Grid::NodeFromWorldPointToIsoPoint(Vec2 point) {
    const Vec2 place = IsoToScreenPoints(point);
    return GetNode(nearest(place.x), nearest(place.y));
}

ANode* Grid::NodeFromWorldPoint(Vec2 point) {
    // Points outside are clamped to the border. The origin has share 0.5, which over 90 cells
    // gives 44.5 and so index 44, the even neighbour.
    const Vec2 share = glm::clamp((point + gridSize * 0.5f) / gridSize, 0.0f, 1.0f);
    return GetNode(nearest(share.x * (gridSizeX - 1)), nearest(share.y * (gridSizeY - 1)));
}

Vec2 Grid::IsoToScreenPoints(Vec2 point) const {
    // Undoes ScreenToIsoPoints. With a half cell of 0.805 by 0.405, cell (3, 1) lies at (1.61,
    // 1.62); dividing gives the steps (2, 4), and half their sum and difference give (3, 1) again.
    const Vec2 steps = point / halfCell();
    return Vec2(steps.x + steps.y, steps.y - steps.x) * 0.5f;
}

Vec2 Grid::ScreenToIsoPoints(int x, int y) const {
    return halfCell() * Vec2(x - y, x + y);
}

std::vector<ANode*> Grid::cellsAround(const ANode* node, std::initializer_list<Cell> steps) {
    std::vector<ANode*> cells;
    cells.reserve(steps.size());
    for (const Cell step : steps) {
        if (ANode* cell = GetNode(node->gridX + step.row, node->gridY + step.col)) cells.push_back(cell);
    }
    return cells;
}

std::vector<ANode*> Grid::GetNeighbours(const ANode* node, const ANode* /*previousNode*/) {
    return cellsAround(node, {Right, Down, Up, Left});
}

std::vector<ANode*> Grid::GetNeighboursWithWidth(const ANode* node, int width, int plantableWidth,
                                                 int plantableHeight) {
    std::vector<ANode*> cells;
    if (!node) return cells;
    for (int dc = -width; dc <= width; ++dc) {
        for (int dr = -width; dr <= width; ++dr) {
            // Drops the cell itself and its four diagonal neighbours, while farther diagonals
            // stay: a width of 1 leaves 4 candidates, a width of 2 leaves 20.
            if (std::abs(dr) == std::abs(dc) && std::abs(dr) <= 1) continue;
            ANode* cell = GetNode(node->gridX + dr, node->gridY + dc);
            if (cell && Util::isItemOnValidPosition(cell->gridX, cell->gridY, plantableWidth, plantableHeight)) {
                cells.push_back(cell);
            }
        }
    }
    return onlyUsable(std::move(cells));
}

ANode* Grid::anySpotAround(ANode* node, int reach, int width, int height) {
    const std::vector<ANode*> around = GetNeighboursWithWidth(node, reach, width, height);
    return around.empty() ? node : around[Random::integer(0, static_cast<int>(around.size()))];
}

std::vector<ANode*> Grid::GetNeighboursByPriority(const ANode* node) {
    return onlyUsable(cellsAround(node, {Down, Left, Up, Right}));
}

std::vector<ANode*> Grid::GetNeighboursByPriority(const ANode* node, NEIGHBOUR_PRIOPRTY_ORDER order) {
    // Each order is the first one, begun a step later.
    constexpr Cell Steps[] = {Left, Down, Up, Right};
    // The order's number is the starting index, so the enum has to keep its sequence: D_U_R_L is 1
    // and gives Down, Up, Right, Left.
    const auto step = [&](int turn) { return Steps[(static_cast<int>(order) + turn) % 4]; };
    return onlyUsable(cellsAround(node, {step(0), step(1), step(2), step(3)}));
}

std::vector<ANode*> Grid::GetNeighboursLeftRight(const ANode* node) {
    return cellsAround(node, {Right, Left});
}

std::vector<ANode*> Grid::GetDigonalsNeighbours(const ANode* node) {
    return cellsAround(node, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}});
}

int Grid::GetDirection(Vec2 current, Vec2 next) {
    const ANode* from = NodeFromWorldPointToIsoPoint(current);
    const ANode* to = NodeFromWorldPointToIsoPoint(next);
    return from && to ? GetDirectionInQueue(Vec2(from->gridX, from->gridY), Vec2(to->gridX, to->gridY)) : -1;
}

int Grid::GetDirectionInQueue(Vec2 current, Vec2 next) {
    // Rows are compared before columns, so a diagonal step counts as a move along the rows: (3, 3)
    // to (4, 2) gives 0.
    if (next.x < std::nearbyint(current.x)) return 2;
    if (current.x < next.x) return 0;
    if (current.y > next.y) return 1;
    return current.y < next.y ? 3 : -1;
}

void Grid::addGameObjetToNode(ANode* node) {
    if (!node || node->hasDustMark || !node->CanMoveTornado) return;
    // The flag limits a cell to one mark, so a track needs no more room than CreateIsoGrid
    // reserves.
    node->hasDustMark = true;
    if (dustMarks) dustMarks->add(node->position, LoadAllAssets::Instance().getCurrentDustSprite());
}

void Grid::destroyTileObjects() {
    // Flags and marks are cleared together, as a flag left set would keep the next track off that
    // cell.
    for (ANode& cell : grid) cell.hasDustMark = false;
    if (dustMarks) dustMarks->clear();
}

}  // namespace zephrun
