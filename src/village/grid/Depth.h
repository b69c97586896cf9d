#pragma once

namespace zephrun {

/// The one rule by which all that stands on the map is sorted: the lower on the screen, the higher the order.
namespace Depth {

/// A cell's sorting value, before LayerConstants::Layer_Multiplier.
int layerValue(int row, int col);
/// The base sorting order of a footprint with its origin at the cell.
int sortingOrder(int row, int col, int rows = 1, int cols = 1);

}  // namespace Depth

}  // namespace zephrun
