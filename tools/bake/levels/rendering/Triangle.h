#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace bake::levels {

/// A triangle in pixels, with a depth at each corner.
class Triangle {
public:
    Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) : corners_{a, b, c} {
        area_ = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    }

    /// How much each corner counts at the middle of a pixel.
    glm::vec3 weights(int x, int y) const {
        const glm::vec2 p = glm::vec2(x, y) + 0.5f - glm::vec2(corners_[0]);
        const glm::vec2 b = corners_[1] - corners_[0], c = corners_[2] - corners_[0];
        const glm::vec2 far = glm::vec2(p.x * c.y - c.x * p.y, b.x * p.y - p.x * b.y) / area_;
        return {1 - far.x - far.y, far};
    }

    /// Calls `pixel(x, y, depth)` for each pixel that it covers within the size.
    void scan(glm::ivec2 size, const auto& pixel) const {
        if (std::abs(area_) < 1e-3f) return;
        const glm::vec3 depths(corners_[0].z, corners_[1].z, corners_[2].z);
        const float slope = dot(weights(1, 0) - weights(0, 0), depths);
        const auto [top, bottom] = std::minmax({corners_[0].y, corners_[1].y, corners_[2].y});
        for (int y = firstPixel(top); y < std::min(firstPixel(bottom), size.y); ++y) {
            const auto [left, right] = span(y + 0.5f);
            const int first = firstPixel(left), end = std::min(firstPixel(right), size.x);
            float depth = dot(weights(first, y), depths);
            for (int x = first; x < end; ++x, depth += slope) pixel(x, y, depth);
        }
    }

private:
    static int firstPixel(float edge) { return std::max(0, static_cast<int>(std::ceil(edge - 0.5f))); }

    std::pair<float, float> span(float y) const {
        float left = 1e6f, right = -1e6f;
        for (int side = 0; side < 3; ++side) {
            glm::vec2 a = corners_[side], b = corners_[(side + 1) % 3];
            // Both triangles of an edge must work it out alike, or pixels fall between them.
            if (a.y > b.y) std::swap(a, b);
            if (y < a.y || y >= b.y) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x), right = std::max(right, x);
        }
        return {left, right};
    }

    glm::vec3 corners_[3];
    float area_;
};

}  // namespace bake::levels
