#pragma once

#include "core/base/Singleton.h"
#include "village/grid/ANode.h"

namespace zephrun {

class DustMarks;

/// The isometric cells of the map. Cell (0, 0) is the bottom corner, at the world's origin; rows run to the upper
/// right and columns to the upper left. Every level's map data is laid over the same cells.
class Grid : public Singleton<Grid> {
public:
    enum class NEIGHBOUR_PRIOPRTY_ORDER { L_D_U_R, D_U_R_L, U_R_L_D, R_L_D_U };

    /// How many random spots a search for the best one compares.
    static constexpr int SearchPasses = 10;

    static inline int gridSizeX = 90, gridSizeY = 90;
    /// The flags of the level in use, by "row,column".
    static inline Json MapData;
    /// Map objects stand still while it is set.
    static inline bool isGeneratingMap = false;

    Vec2 gridSize{90, 90};
    float NodeRadius = 0.5f;
    /// A cell's drawn size, and the gaps between cells.
    float Width = 1.6f, Height = 0.8f, offsetX = 0.01f, offsetY = 0.01f;
    Ref<DustMarks> dustMarks;

    /// Builds the cells once, and applies MapData every time.
    void CreateIsoGrid();
    /// None off the grid.
    ANode* GetNode(int x, int y);
    ANode* GetNode(Cell id) { return GetNode(id.row, id.col); }
    int MaxSize() const { return gridSizeX * gridSizeY; }

    /// The cell under a world point, or none.
    ANode* NodeFromWorldPointToIsoPoint(Vec2 point);
    /// Treats the grid as a square around the origin; only for the path finder's plain search.
    ANode* NodeFromWorldPoint(Vec2 point);
    /// The fractional row and column of a world point.
    Vec2 IsoToScreenPoints(Vec2 point) const;
    /// The centre of a cell, in the world.
    Vec2 ScreenToIsoPoints(int x, int y) const;
    Vec2 ScreenToIsoPoints(Cell pos) const { return ScreenToIsoPoints(pos.row, pos.col); }
    float getActualPostionXY(float v) const { return nodeDiameter * v + NodeRadius; }

    std::vector<ANode*> GetNeighbours(const ANode* node, const ANode* previousNode = nullptr);
    /// The cells within `width`, less the four diagonal neighbours, at which the footprint fits.
    std::vector<ANode*> GetNeighboursWithWidth(const ANode* node, int width, int plantableWidth, int plantableHeight);
    /// One of those at random, or the cell itself when there is none.
    ANode* anySpotAround(ANode* node, int reach, int width, int height);
    std::vector<ANode*> GetNeighboursByPriority(const ANode* node);
    std::vector<ANode*> GetNeighboursByPriority(const ANode* node, NEIGHBOUR_PRIOPRTY_ORDER order);
    std::vector<ANode*> GetNeighboursLeftRight(const ANode* node);
    std::vector<ANode*> GetDigonalsNeighbours(const ANode* node);
    /// 0 up the rows, 1 down the columns, 2 down the rows, 3 up the columns, -1 for none; between world points.
    int GetDirection(Vec2 current, Vec2 next);
    /// The same between (row, column) pairs.
    static int GetDirectionInQueue(Vec2 current, Vec2 next);

    /// Leaves the tornado's track on a passable cell, once.
    void addGameObjetToNode(ANode* node);
    /// Wipes the track.
    void destroyTileObjects();

protected:
    void onCreate() override;

private:
    Vec2 halfCell() const { return Vec2(Width + offsetX, Height + offsetY) * 0.5f; }
    void applyMapData();
    std::vector<ANode*> cellsAround(const ANode* node, std::initializer_list<Cell> steps);

    float nodeDiameter = 1;
    /// Row by row.
    std::vector<ANode> grid;
};

}  // namespace zephrun
