#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <numbers>
#include <string_view>

namespace bake::levels {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Turn = 2 * Pi;

/// The unit vector at an angle in radians.
inline glm::vec2 heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// A number from 0 to 1 that depends only on the two integers.
inline float hashed(int x, int y) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9e3779b1u + static_cast<uint32_t>(y) * 0x85ebca77u + 0x165667b1u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// The same number from 0 to 1 all over one unit square.
inline float hashed(glm::vec2 at) {
    const glm::ivec2 cell(glm::floor(at));
    return hashed(cell.x, cell.y);
}

/// Smooth noise from 0 to 1, with bumps about one unit wide.
inline float noise(glm::vec2 at) {
    const glm::ivec2 cell(glm::floor(at));
    const glm::vec2 t = glm::smoothstep(0.f, 1.f, at - glm::vec2(cell));
    return glm::mix(glm::mix(hashed(cell.x, cell.y), hashed(cell.x + 1, cell.y), t.x),
                    glm::mix(hashed(cell.x, cell.y + 1), hashed(cell.x + 1, cell.y + 1), t.x), t.y);
}

/// Random numbers that are the same in every bake and with every standard library.
class Chance {
public:
    explicit Chance(std::string_view seed) {
        for (const char c : seed) seed_ = (seed_ * 31 + c) % 1000003;
    }

    float between(float least, float most) { return glm::mix(least, most, hashed(seed_, ++draws_)); }
    /// From -reach to reach.
    float spread(float reach) { return between(-reach, reach); }
    int below(size_t count) { return static_cast<int>(static_cast<double>(between(0, 1)) * count); }
    /// A point of the unit disc.
    glm::vec2 inDisc() {
        const float radius = std::sqrt(between(0, 1));
        return heading(between(0, Turn)) * radius;
    }
    const auto& among(const auto& choices) { return choices[below(choices.size())]; }

private:
    int seed_ = 0;
    int draws_ = 0;
};

}  // namespace bake::levels
