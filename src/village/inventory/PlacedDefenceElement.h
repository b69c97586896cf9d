#pragma once

#include "village/inventory/DEFENCE_ELEMENT.h"

namespace zephrun {

/// A defence record with a place on the grid.
class PlacedDefenceElement : public DEFENCE_ELEMENT {
public:
    using DEFENCE_ELEMENT::DEFENCE_ELEMENT;

    int Row() const override { return row; }
    int Col() const override { return col; }
    void setPostion(int newRow, int newCol, int newSizeX, int newSizeY, bool isSetTime) override;
    Json getJson() const override;
    void setJson(const Json& json) override;

private:
    int row = 0, col = 0, sizeX = 0, sizeY = 0;
};

}  // namespace zephrun
