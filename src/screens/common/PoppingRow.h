#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// A row of a list that grows from nothing whenever it is shown.
class PoppingRow : public Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

template <class Row>
void hideRows(const std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows) {
        if (row) row->object().setActive(false);
    }
}

}  // namespace zephrun
