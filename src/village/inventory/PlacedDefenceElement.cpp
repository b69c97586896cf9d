/*
 * Extends the base record's JSON with a row, a column and two sizes, written and read under the
 * same keys so that a record survives a round trip.
 */
#include "village/inventory/PlacedDefenceElement.h"

#include "protocol/KelpoApiConstants.h"

namespace zephrun {

using Keys = KelpoApiConstants;

void PlacedDefenceElement::setPostion(int newRow, int newCol, int newSizeX, int newSizeY, bool /*isSetTime*/) {
    row = newRow;
    col = newCol;
    sizeX = newSizeX;
    sizeY = newSizeY;
}

Json PlacedDefenceElement::getJson() const {
    Json json = DEFENCE_ELEMENT::getJson();
    json.set(Keys::ATTRIBUTE_row, row);
    json.set(Keys::ATTRIBUTE_col, col);
    json.set(Keys::ATTRIBUTE_sizeX, sizeX);
    json.set(Keys::ATTRIBUTE_sizeY, sizeY);
    return json;
}

void PlacedDefenceElement::setJson(const Json& json) {
    DEFENCE_ELEMENT::setJson(json);
    // The call is virtual and reaches a subclass's version too; false marks a read, not a new
    // placement.
    setPostion(json[Keys::ATTRIBUTE_row].asInt(), json[Keys::ATTRIBUTE_col].asInt(),
               json[Keys::ATTRIBUTE_sizeX].asInt(), json[Keys::ATTRIBUTE_sizeY].asInt(), false);
}

}  // namespace zephrun
