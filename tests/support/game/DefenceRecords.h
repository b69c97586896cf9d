#pragma once

#include "village/grid/Cell.h"
#include "village/inventory/DEFENCE_ELEMENT.h"

namespace support {

using namespace zephrun;

/// The inventory entry of a defence that is in action on the cell from now on, or without a cell in stock.
inline Json defenceRecord(DEFENCE_TYPE type, Cell cell = {}) {
    static int64_t lastId = 0;
    const auto record = DEFENCE_ELEMENT::create(type);
    record->setId(++lastId);
    if (!cell.isNone()) {
        record->setDefenceState(DEFENCE_STATE::DEFENCE_IN_ACTION);
        record->setPostion(cell.row, cell.col, 2, 2, true);
    }
    return record->getJson();
}

}  // namespace support
