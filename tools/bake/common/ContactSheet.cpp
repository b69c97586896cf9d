/*
 * Gathers labelled pictures and lays them out as one PNG. Each call of add finishes a transparent
 * cell of its own, label strip included, so write only has to count the rows, paint a ground and
 * place the cells from left to right and top to bottom.
 */
#include "common/ContactSheet.h"

#include <algorithm>

#include "common/Source.h"

namespace bake {
namespace {

constexpr int LabelHeight = 20;
constexpr int Margin = 4;

void drawLabel(const Canvas& cell, const std::string& label) {
    cairo_t* cr = cell.context();
    cairo_select_font_face(cr, "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, LabelHeight - Margin);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, label.c_str(), &extents);
    cairo_move_to(cr, (cell.width() - extents.width) / 2, cell.height() - Margin);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, label.c_str());
}

}  // namespace

void ContactSheet::add(const std::string& label, const Canvas& picture) {
    const Canvas& cell = cells_.emplace_back(cellSize_, cellSize_ + LabelHeight);
    // The label goes first, while the context still has its plain pixel coordinates.
    drawLabel(cell, label);

    const double room = cellSize_ - 2 * Margin;
    // The 1.0 keeps small pictures from growing. In a cell of 200 the room is 192, and a picture
    // of 400 by 300 gets min(1, 0.48, 0.64) = 0.48.
    const double scale = std::min({1.0, room / picture.width(), room / picture.height()});
    cairo_t* cr = cell.context();
    cairo_translate(cr, cellSize_ / 2, cellSize_ / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), -picture.width() / 2, -picture.height() / 2);
    cairo_paint(cr);
}

void ContactSheet::write(const std::string& path) const {
    const int count = static_cast<int>(cells_.size());
    const int rowHeight = cellSize_ + LabelHeight;
    // Rounds the rows up: 9 cells in 8 columns need (9 + 7) / 8 = 2. An empty sheet still gets one
    // row.
    const Canvas sheet(columns_ * cellSize_, std::max(1, (count + columns_ - 1) / columns_) * rowHeight);
    cairo_t* cr = sheet.context();
    // A middling green, on which both white and dark pictures show.
    cairo_set_source_rgb(cr, 0.40, 0.58, 0.42);
    cairo_paint(cr);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns_;
        cairo_set_source_surface(cr, cells_[index].surface(), index % columns_ * cellSize_, row * rowHeight);
        cairo_paint(cr);
    }
    writeOutput(path, sheet.png());
}

}  // namespace bake
