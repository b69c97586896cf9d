/*
 * Runs one A* search between two world points and hands the outcome to the PathRequestManager. The
 * search leaves its result in the grid's own cells, as parent links, which are read back a frame
 * later to build the path. Costs and parents stay in the cells between searches.
 */
#include "attack/paths/PathFinding.h"

#include <algorithm>
#include <unordered_set>

#include "attack/paths/Heap.h"
#include "attack/paths/PathRequestManager.h"
#include "village/grid/Grid.h"

namespace zephrun {

Routine PathFinding::FindingPathIso(Vec2 startPoint, Vec2 endPoint) {
    ANode* start = Grid::Instance().NodeFromWorldPointToIsoPoint(startPoint);
    ANode* target = Grid::Instance().NodeFromWorldPointToIsoPoint(endPoint);
    // Both ends must be on the grid and passable before search() may dereference them.
    const bool success = start && target && start->CanMoveTornado && target->CanMoveTornado && search(*start, *target);
    co_await nextFrame();
    PathRequestManager::Path path;
    if (success) path = RetracePath(start, target);
    object().get<PathRequestManager>()->FinishedProcessingPath(start, target, path, success);
}

bool PathFinding::search(ANode& start, const ANode& target) const {
    Grid& grid = Grid::Instance();
    Heap<ANode> open(grid.MaxSize());
    std::unordered_set<const ANode*> closed;
    start.gCost = 0;
    open.Add(start);
    while (open.Count() > 0) {
        ANode& current = open.RemoveFirstItem();
        if (&current == &target) return true;
        closed.insert(&current);
        for (ANode* neighbour : grid.GetNeighbours(&current)) {
            if (!neighbour->CanMoveTornado || closed.contains(neighbour)) continue;
            const int cost = current.gCost + GetDistance(current, *neighbour);
            const bool isOpen = open.Contains(*neighbour);
            // A cell that is not open may carry a cost from an earlier search, so its gCost counts
            // only while it is open.
            if (isOpen && cost >= neighbour->gCost) continue;
            neighbour->gCost = cost;
            neighbour->hCost = GetDistance(*neighbour, target);
            neighbour->parent = &current;
            isOpen ? open.UpdateItem(*neighbour) : open.Add(*neighbour);
        }
    }
    return false;
}

std::vector<ANode*> PathFinding::RetracePath(const ANode* start, ANode* end) {
    const auto longest = static_cast<size_t>(Grid::Instance().MaxSize());
    std::vector<ANode*> path;
    for (ANode* cell = end; cell != start; cell = cell->parent) {
        // Stale links could form a loop; a path as long as the grid has cells ends the walk.
        if (!cell || path.size() == longest) return {};
        path.push_back(cell);
    }
    std::ranges::reverse(path);
    return path;
}

int PathFinding::GetDistance(const ANode& a, const ANode& b) const {
    // With 5 rows and 2 columns apart, the defaults give 2 * 2 + 1 * 3 = 7.
    const int rows = std::abs(a.gridX - b.gridX), cols = std::abs(a.gridY - b.gridY);
    return diagonalCost * std::min(rows, cols) + normalCost * std::abs(rows - cols);
}

}  // namespace zephrun
