#pragma once

#include "core/base/Runtime.h"
#include "platform/draw/Drawable.h"
#include "village/grid/Cell.h"

namespace zephrun {

/// Colours the cells under an edited object while its spot is taken.
class FootprintTiles : public Graphic {
public:
    struct Tile {
        Cell cell;
        Color color;
    };

    Sprite picture;
    /// Empty while nothing shows.
    std::vector<Tile> tiles;

    void draw(Painter& painter) override;
    bool mayShowIn(const Rect& /*view*/) const override { return !tiles.empty(); }
};

}  // namespace zephrun
