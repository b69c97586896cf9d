#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace platform {

/// A point of the world or of the screen. Both have y up; depth is a matter of sorting orders.
using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesPerRadian = 180 / Pi;

/// The vector scaled to length 1, or zero when it has no length.
inline Vec2 normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2(0);
}

/// The unit vector at an angle anticlockwise from +x.
inline Vec2 directionOf(float degrees) {
    return {std::cos(degrees / DegreesPerRadian), std::sin(degrees / DegreesPerRadian)};
}

/// The angle of a vector in degrees anticlockwise from +x.
inline float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * DegreesPerRadian;
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The point at the given fractions of the width and height.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect clippedTo(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Where an object's two axes point and where its origin lies.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : directionOf(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 operator*(Vec2 point) const { return origin + turn(point); }
    Affine operator*(const Affine& inner) const { return {turn(inner.x), turn(inner.y), *this * inner.origin}; }
    /// Applies all but the move.
    Vec2 turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// True when something was scaled to nothing.
    bool isFlat() const { return std::abs(determinant()) < 1e-10f; }

    /// The point that maps to the given one; the origin when this is flat.
    Vec2 undo(Vec2 point) const {
        if (isFlat()) return Vec2(0);
        const Vec2 p = point - origin;
        return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / determinant();
    }

    /// The upright rectangle around a transformed one.
    Rect bounds(const Rect& rect) const {
        const Vec2 half = rect.size() * 0.5f;
        const Vec2 center = *this * rect.center();
        const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        return {center - reach, center + reach};
    }

    bool operator==(const Affine&) const = default;
};

/// Points of a rectangle, as fractions of its size: anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

}  // namespace platform
