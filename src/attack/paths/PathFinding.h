#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class ANode;

/// A* over the cells that the tornado may cross. It shares its object with the grid and the PathRequestManager.
class PathFinding : public Component {
public:
    int diagonalCost = 2;
    int normalCost = 1;

    /// Searches at once, and reports to the manager in the next frame.
    Routine FindingPathIso(Vec2 startPoint, Vec2 endPoint);
    /// From the cell after the start up to the end; empty when the parents do not lead back to the start.
    static std::vector<ANode*> RetracePath(const ANode* start, ANode* end);
    int GetDistance(const ANode& a, const ANode& b) const;

private:
    bool search(ANode& start, const ANode& target) const;
};

}  // namespace zephrun
