#pragma once

#include <string>
#include <vector>

#include "common/Canvas.h"

namespace bake {

/// Pictures side by side, each above its name, to be judged by eye.
class ContactSheet {
public:
    /// A picture larger than a cell is shrunk to fit.
    explicit ContactSheet(int cellSize = 200, int columns = 8) : cellSize_(cellSize), columns_(columns) {}

    void add(const std::string& label, const Canvas& picture);
    /// Writes the sheet as a PNG file, or throws.
    void write(const std::string& path) const;

private:
    int cellSize_;
    int columns_;
    std::vector<Canvas> cells_;
};

}  // namespace bake
