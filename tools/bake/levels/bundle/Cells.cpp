/*
 * Tracks the free cells as rows of '1' and '0', starting from the island's land and clearing what
 * take claims. In origins and sizes, x counts rows and y counts columns. mapData writes the grid
 * as compressed JSON in Base64.
 */
#include "bundle/Cells.h"

#include <fmt/core.h>

#include "formats/LevelDescription.h"
#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"

namespace bake::levels {
namespace {
constexpr int Size = zephrun::LevelDescription::GridSize;
}

Cells::Cells(const Island& island) : rows_(Size) {
    for (int row = 0; row < Size; ++row) {
        for (int col = 0; col < Size; ++col) rows_[row] += island.isLand(row, col) ? '1' : '0';
    }
}

bool Cells::fits(glm::ivec2 origin, glm::ivec2 size) const {
    if (std::min(origin.x, origin.y) < 0 || std::max(origin.x + size.x, origin.y + size.y) > Size) return false;
    for (int row = origin.x; row < origin.x + size.x; ++row) {
        // Finds the first taken cell from the origin on. Columns 3 and 4 pass if it is at 5 or
        // later; npos, when there is none, is larger still.
        if (rows_[row].find('0', origin.y) < static_cast<size_t>(origin.y + size.y)) return false;
    }
    return true;
}

void Cells::take(glm::ivec2 origin, glm::ivec2 size) {
    const glm::ivec2 first = max(origin, 0), end = min(origin + size, Size);
    for (int row = first.x; row < end.x; ++row) {
        for (int col = first.y; col < end.y; ++col) rows_[row][col] = '0';
    }
}

std::string Cells::mapData() const {
    std::string members;
    for (int row = 0; row < Size; ++row) {
        for (int col = 0; col < Size; ++col)
            members += fmt::format(R"(,"{0},{1}":{{"U":{2},"CM":{2}}})", row, col, rows_[row][col]);
    }
    // Every member starts with a comma, so the first character is dropped.
    return platform::toBase64(platform::zlibCompress("{" + members.substr(1) + "}"));
}

}  // namespace bake::levels
