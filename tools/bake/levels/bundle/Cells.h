#pragma once

#include <string>
#include <vector>

#include "island/Island.h"

namespace bake::levels {

/// Which cells of the grid are free.
class Cells {
public:
    /// All of the island's land.
    explicit Cells(const Island& island);

    /// Whether every cell of the footprint is free.
    bool fits(glm::ivec2 origin, glm::ivec2 size) const;
    /// Cells off the grid are skipped.
    void take(glm::ivec2 origin, glm::ivec2 size);
    /// A text for each row, with '1' in the free columns.
    const std::vector<std::string>& rows() const { return rows_; }
    /// The level's map data, in which the free cells are usable and passable.
    std::string mapData() const;

private:
    std::vector<std::string> rows_;
};

}  // namespace bake::levels
