/*
 * Chooses a rectangle for the picture, cuts it down by the fill amount and draws it through
 * `Pieces` as a slice of a pie, a nine-slice or a single quad. A picture with a border takes the
 * whole frame; any other is fitted to it. An outline is the same drawing repeated in a ring of
 * shifted silhouettes before the picture itself.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/draw/Painter.h"

namespace platform {

namespace {

/// Draws pieces of one picture.
struct Pieces {
    Painter& painter;
    const Picture& picture;
    Color color;
    Look look;
    bool flipX;
    // The width that the whole picture would take at the scale being drawn; `nineSlice` replaces
    // the value given at the start.
    float unitsAcross;

    Painter::Corner corner(const Rect& where, const Rect& source, Vec2 fraction) const {
        const Vec2 uv = source.at(fraction);
        // Flipping mirrors only the texture, so the rectangle and its limit stay put: 0.2 reads
        // from 0.8.
        return {where.at(fraction), color, {flipX ? 1 - uv.x : uv.x, uv.y}};
    }

    /// The part `source` of the picture in `where`, as far as that lies within `limit`.
    void rect(const Rect& where, const Rect& source, const Rect& limit) const {
        const Rect shown = where.clippedTo(limit);
        if (shown.size().x <= 0 || shown.size().y <= 0) return;
        // The visible share, by which the source is cut too: with 40 of 100 units showing, the
        // left 0.4 of the source is drawn rather than all of it squeezed.
        const Rect part{(shown.min - where.min) / where.size(), (shown.max - where.min) / where.size()};
        const auto at = [&](Vec2 anchor) { return corner(where, source, part.at(anchor)); };
        painter.quad(picture,
                     {at(Anchor::BottomLeft), at(Anchor::BottomRight), at(Anchor::TopRight), at(Anchor::TopLeft)},
                     unitsAcross, look);
    }

    /// A slice from the top, through an angle that is negative for clockwise.
    void pie(const Rect& where, float degrees) const {
        constexpr Rect Whole{Vec2(0), Vec2(1)};
        const auto rim = [&](float angle) {
            // Angles count from the top, and the end of the slice caps them, so the last quad may
            // collapse to a triangle: for 120 degrees its rim points are 90, 120 and 120.
            const Vec2 way = directionOf(90 + std::copysign(std::min(angle, std::abs(degrees)), degrees));
            // Dividing by the larger part pushes the point from the circle out to the square: at
            // 45 degrees, (0.71, 0.71) becomes (1, 1), the corner.
            return corner(where, Whole, 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
        };
        // Steps of 45 degrees put a point on each corner passed, so the straight edges between
        // them follow the rectangle.
        for (float from = 0; from < std::abs(degrees); from += 90) {
            painter.quad(picture, {corner(where, Whole, Anchor::Center), rim(from), rim(from + 45), rim(from + 90)},
                         unitsAcross, look);
        }
    }

    /// Corners keep their shape: in too small a rectangle they all shrink alike.
    void nineSlice(const Rect& where, float borderScale, const Rect& limit) {
        const Vec2 low(picture.border[0], picture.border[1]), high(picture.border[2], picture.border[3]);
        // How many times the borders fit on each axis; the minimum avoids dividing by zero where
        // an axis has none.
        const Vec2 room = where.size() / glm::max(low + high, Vec2(1e-3f));
        // Borders of 20 and 20 at a scale of 1 need 40 units; in a width of 30 the scale falls to
        // 0.75, and the corners become 15 wide on both sides.
        const float scale = std::min({borderScale / picture.pixelsPerUnit, room.x, room.y});
        unitsAcross = picture.pixels.x * scale;
        const Vec2 edges[] = {where.min, where.min + low * scale, where.max - high * scale, where.max};
        const Vec2 uvs[] = {Vec2(0), low / picture.pixels, 1.0f - high / picture.pixels, Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                rect({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                     {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, limit);
            }
        }
    }
};

Rect fitted(const Rect& frame, Vec2 shape, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return frame;
    // For a square of 50 in a frame of 200 by 100, the room is 4 and 2: `Inside` takes 2 and gives
    // 100 by 100, `Cover` takes 4 and gives 200 by 200.
    const Vec2 room = frame.size() / shape;
    const Vec2 half = shape / 2.0f * (fit == Image::Fit::Inside ? std::min(room.x, room.y) : std::max(room.x, room.y));
    return {frame.center() - half, frame.center() + half};
}

}  // namespace

void Image::draw(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    const Rect frame = object().rect();
    const bool sliced = sprite->border != decltype(sprite->border){};
    const Rect where = sliced ? frame : fitted(frame, sprite->size(), fit);
    const float amount = fill == Fill::Whole ? 1 : glm::clamp(fillAmount, 0.0f, 1.0f);
    // Cuts off what `Cover` leaves outside the frame.
    Rect limit = where.clippedTo(frame);
    // Moves only the upper end: filling 0.25 from the left of 0 to 80 stops at 20. An amount of 1
    // changes nothing.
    limit.max = limit.at(fill == Fill::FromBottom ? Vec2(1, amount) : Vec2(amount, 1));

    const auto paint = [&](Vec2 shift, Color tint, Look look) {
        Pieces pieces{painter, *sprite, tint, look, flipX, where.size().x};
        const auto moved = [shift](const Rect& rect) { return Rect{rect.min + shift, rect.max + shift}; };
        if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
            pieces.pie(moved(where), amount * (fill == Fill::Clockwise ? -360 : 360));
        } else if (sliced) {
            pieces.nineSlice(moved(where), borderScale, moved(limit));
        } else {
            pieces.rect(moved(where), {Vec2(0), Vec2(1)}, moved(limit));
        }
    };
    // Twelve copies, painted first so that the picture covers their middle.
    for (float angle = 0; outlineWidth > 0 && angle < 360; angle += 30) {
        paint(directionOf(angle) * outlineWidth, outlineColor, Look::Silhouette);
    }
    paint(Vec2(0), color, grey ? Look::Grey : Look::Normal);
}

}  // namespace platform
