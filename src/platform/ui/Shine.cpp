/*
 * Paints a soft slanted glow as a grid of coloured quads, 32 by 4, whose corners fade to clear
 * away from the band's middle line.
 */
#include "platform/ui/Shine.h"

#include "platform/draw/Painter.h"

namespace platform {

void Shine::draw(Painter& painter) {
    constexpr int Columns = 32, Rows = 4;
    constexpr float Slant = 0.4f, Brightest = 0.6f;
    if (std::abs(offset) >= 1) return;
    const Vec2 half = object().size() / 2.0f;
    const float radius = std::min(cornerRadius, std::min(half.x, half.y));
    const float band = half.x * 0.3f;
    // At offset 1 or -1 the band's faded edge just clears the farthest slanted corner, so the
    // early return drops nothing visible.
    const float middle = offset * (half.x + band + half.y * Slant);

    // A mesh that follows the rounded edge needs no mask.
    const auto corner = [&](int column, int row) {
        const float x = half.x * (2.0f * static_cast<float>(column) / Columns - 1);
        const float intoCorner = std::max(0.0f, std::abs(x) - (half.x - radius));
        // Half the shape's height at this x: with half.y 50 and radius 20 it is 50 along the
        // straight part and 30 at the very side.
        const float height = half.y - radius + std::sqrt(std::max(0.0f, radius * radius - intoCorner * intoCorner));
        const float y = height * (2.0f * static_cast<float>(row) / Rows - 1);
        const float light = glm::smoothstep(0.0f, band, band - std::abs(x - y * Slant - middle));
        return Painter::Corner{object().rect().center() + Vec2(x, y), color.withAlpha(color.a * light * Brightest)};
    };
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const Painter::Corner cell[] = {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                            corner(column, row + 1)};
            // A cell with no light at its corners would cost a fill and show nothing.
            if (cell[0].color.a + cell[1].color.a + cell[2].color.a + cell[3].color.a > 0) painter.fill(cell);
        }
    }
}

}  // namespace platform
