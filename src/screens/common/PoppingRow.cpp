/*
 * Grows the row when it is enabled and shrinks it at once when disabled, ready to grow again.
 */
#include "screens/common/PoppingRow.h"

#include "core/base/Popups.h"

namespace zephrun {

void PoppingRow::onEnable() {
    startRoutine(popIn(object()));
}

void PoppingRow::onDisable() {
    shrinkAtOnce(object());
}

}  // namespace zephrun
