#include "village/editing/FootprintTiles.h"

#include "platform/draw/Painter.h"
#include "village/grid/Grid.h"

namespace zephrun {

void FootprintTiles::draw(Painter& painter) {
    // The cells are the grid's, however the object is mirrored.
    painter.setTransform({});
    const Rect shape = picture->rect();
    for (const Tile& tile : tiles) {
        const Vec2 center = Grid::Instance().ScreenToIsoPoints(tile.cell);
        painter.picture(*picture, {center + shape.min, center + shape.max}, tile.color);
    }
}

}  // namespace zephrun
