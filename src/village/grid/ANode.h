#pragma once

#include "core/base/Runtime.h"
#include "village/grid/Cell.h"

namespace zephrun {

/// One cell of the grid, which is also the path finder's heap item.
class ANode {
public:
    ANode() = default;
    ANode(bool walkable, Vec2 center, int row, int col)
        : isUsable(walkable), position(center), gridX(row), gridY(col) {}

    bool hasDustMark = false;
    /// Free for placing.
    bool isUsable = false;
    bool CanMoveTornado = false;
    /// The centre, in the world.
    Vec2 position{0};
    int gCost = 0, hCost = 0;
    /// The row and the column.
    int gridX = 0, gridY = 0;
    /// The cell before this one on a found path.
    ANode* parent = nullptr;

    int fCost() const { return gCost + hCost; }
    Cell Id() const { return {gridX, gridY}; }
    int HeapIndex() const { return heapIndex; }
    void setHeapIndex(int index) { heapIndex = index; }
    /// 1 when this cell is the cheaper one, -1 when the other is, else 0.
    int CompareTo(const ANode& other) const;
    bool Equals(const ANode& other) const { return Id() == other.Id(); }
    bool Equals(Cell id) const { return Id() == id; }
    std::string ToString() const;

    Json getJson() const;
    void setJson(const Json& json);

private:
    int heapIndex = 0;
};

}  // namespace zephrun
