#pragma once

namespace zephrun {

/// A place on the grid; -1 in either part means none.
struct Cell {
    int row = -1;
    int col = -1;

    bool isNone() const { return row == -1 || col == -1; }
    bool operator==(const Cell&) const = default;
};

}  // namespace zephrun
