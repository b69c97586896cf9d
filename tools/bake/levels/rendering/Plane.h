#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

namespace bake::levels {

/// A value for each pixel.
template <class T>
struct Plane {
    Plane(glm::ivec2 size, T value) : size(size), values(static_cast<size_t>(size.x) * size.y, value) {}

    T& at(int x, int y) { return values[y * size.x + x]; }
    const T& at(int x, int y) const { return values[y * size.x + x]; }
    /// The nearest pixel that exists.
    const T& near(int x, int y) const { return at(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)); }

    glm::ivec2 size;
    std::vector<T> values;
};

/// Averages each pixel with those up to `radius` away, twice over.
template <class T>
void blur(Plane<T>& plane, int radius) {
    for (int pass = 0; pass < 4; ++pass) {
        // Each pass blurs the rows and writes them as columns.
        Plane<T> turned({plane.size.y, plane.size.x}, T(0));
        for (int y = 0; y < plane.size.y; ++y) {
            T sum(0);
            for (int x = -radius; x < radius; ++x) sum += plane.near(x, y);
            for (int x = 0; x < plane.size.x; ++x) {
                sum += plane.near(x + radius, y);
                turned.at(y, x) = sum / (2.f * radius + 1);
                sum -= plane.near(x - radius, y);
            }
        }
        plane = std::move(turned);
    }
}

}  // namespace bake::levels
