#include "village/grid/Depth.h"

#include "core/base/LayerConstants.h"
#include "village/grid/Grid.h"

namespace zephrun {

namespace {

constexpr int LowestOrder = -32762;
/// Between neighbouring cells: room for all the offsets that an object adds to its base order.
constexpr int ValuesPerCell = 44;

}  // namespace

// The height on the screen is row + col. A product of the two would swap neighbours away from the diagonal.
int Depth::layerValue(int row, int col) {
    return Grid::gridSizeX * Grid::gridSizeY - Grid::gridSizeX - (row + col) * ValuesPerCell;
}

int Depth::sortingOrder(int row, int col, int rows, int cols) {
    // By the footprint's centre, so that a bush beside a large house's front wall is drawn before that wall.
    const int toCentre = (rows + cols - 2) * ValuesPerCell / 2;
    return (layerValue(row, col) - toCentre) * LayerConstants::Layer_Multiplier + LowestOrder;
}

}  // namespace zephrun
