#include "attack/defences/WallShape.h"

#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "village/grid/Grid.h"

namespace zephrun {

namespace {

/// Walls join when their origins are this many cells apart.
constexpr int Spacing = 2;
constexpr Cell Sides[] = {{-Spacing, 0}, {Spacing, 0}, {0, Spacing}, {0, -Spacing}};
/// By the sides that have a neighbour, a bit for each of the above from the lowest. A lone wall has its own rule.
constexpr int Shapes[] = {0, 2, 4, 14, 3, 7, 8, 9, 1, 5, 6, 10, 15, 11, 12, 13};

Cell recordedCell(const DefenceController& wall) {
    return {wall.DefenceData()->Row(), wall.DefenceData()->Col()};
}

/// How many walls have their record on each cell. Taken once a frame, so that no wall has to look at all the others.
class Census {
public:
    static const Census& ofThisFrame() {
        static Census census;
        if (census.frame != Time::frame()) census.take();
        return census;
    }

    int at(Cell cell) const { return isOnGrid(cell) ? counts[index(cell)] : 0; }

private:
    static bool isOnGrid(Cell cell) {
        return cell.row >= 0 && cell.col >= 0 && cell.row < Grid::gridSizeX && cell.col < Grid::gridSizeY;
    }
    static size_t index(Cell cell) { return cell.row * Grid::gridSizeY + cell.col; }

    void take() {
        frame = Time::frame();
        counts.assign(Grid::Instance().MaxSize(), 0);
        for (const DefenceController* defence : GameEngine::Instance().defenceControllers) count(defence);
        // A wall that is being bought is not listed yet.
        const DefenceController* edited = GameEngine::CurrentDefenceContoller();
        if (edited && edited->isInBuyMode()) count(edited);
    }

    void count(const DefenceController* defence) {
        if (!defence || defence->type != DEFENCE_TYPE::NON_CROSSABBLE_WALLS || !defence->DefenceData()) return;
        const Cell cell = recordedCell(*defence);
        if (isOnGrid(cell)) ++counts[index(cell)];
    }

    int64_t frame = -1;
    std::vector<uint8_t> counts;
};

}  // namespace

int wallShape(const DefenceController& wall) {
    const Census& census = Census::ofThisFrame();
    unsigned neighbours = 0;
    for (size_t side = 0; side < std::size(Sides); ++side) {
        const Cell cell{wall.Node()->gridX + Sides[side].row, wall.Node()->gridY + Sides[side].col};
        // A dragged wall does not join the place that it came from.
        const int itself = cell == recordedCell(wall) ? 1 : 0;
        if (census.at(cell) > itself) neighbours |= 1u << side;
    }
    if (neighbours != 0) return Shapes[neighbours];
    return wall.DefenceData()->FlipID() == DEFENCE_ELEMENT::Flipped ? DEFENCE_ELEMENT::Flipped
                                                                    : DEFENCE_ELEMENT::Unflipped;
}

}  // namespace zephrun
