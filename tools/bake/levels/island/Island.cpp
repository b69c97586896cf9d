/*
 * Works out the outline of the land and the paths on it. A Landmass keeps one shore radius per
 * degree around its centre, made from a rounded square and noise, and finds the shore at other
 * angles by blending neighbours. Island settles the mainland's shore first, since its paths are
 * walked outwards until they leave it, and then joins pairs of paths by lanes.
 */
#include "island/Island.h"

#include <algorithm>

#include "rendering/Renderer.h"

namespace bake::levels {

using glm::vec2;

namespace {

constexpr float MainlandRadius = 21.3f;
/// The game's early random searches draw rows and columns 30 to 59.
constexpr float SureLand = 16.2f;
/// A cell's centre must lie so far inland for all of the cell to be on the island.
constexpr float ShoreMargin = 0.8f;
/// Off the middle of each side, where the corners of the picture have room.
constexpr float IsletDistance = 32;

/// Winds from the middle of the island towards the shore.
Line windingPath(const Landmass& land, float angle, Chance& chance) {
    const float shift = chance.spread(99);
    Line line;
    for (float out = 0;; out += 0.3f) {
        // The sway grows from nothing to its full range, up to 3.5 cells either way, over the
        // first 8 cells, so that all paths start at the centre.
        const float sway = (noise({out / 6, shift}) - 0.5f) * 7 * glm::smoothstep(0.f, 8.f, out);
        const vec2 point = land.centre() + heading(angle) * out + heading(angle + Pi / 2) * sway;
        if (land.offshore(point) > 1.5f) return line;
        line.push_back(point);
    }
}

/// A lane from one path round to the next.
Line lane(const Landmass& land, vec2 from, vec2 to) {
    constexpr int Steps = 70;
    // Neither end may lie on the centre, nor the two opposite each other, or there would be no
    // direction to normalise. The sine is 0 at both ends, so the lane meets its paths.
    const vec2 start = from - land.centre(), end = to - land.centre();
    Line line;
    for (float step = 0; step <= Steps; ++step) {
        const float t = step / Steps;
        const float radius = glm::mix(length(start), length(end), t) + std::sin(Turn * t) * 1.1f;
        line.push_back(land.centre() + normalize(mix(start, end, t)) * radius);
    }
    return line;
}

}  // namespace

vec2 toWorld(vec2 ground) {
    return vec2(ground.x - ground.y, ground.x + ground.y) * HalfCell;
}

Landmass::Landmass(vec2 centre, float radius, float squareness, Chance& chance)
    : centre_(centre), radius_(radius), noiseShift_{chance.spread(500), chance.spread(500)} {
    const float detail = std::sqrt(radius / MainlandRadius);
    for (size_t index = 0; index < radii_.size(); ++index) {
        const float angle = Turn * index / radii_.size();
        // The start of a superellipse: a squareness of 2 makes the divisor below 1, a circle,
        // while 2.9 takes a radius of 21.3 to about 23.7 on the diagonals. noiseShift_ must be set
        // by now, as swell reads it.
        const vec2 way = pow(abs(heading(angle)), vec2(squareness));
        const float bays = (swell(angle, 2.3f * detail, 0) - 0.5f) * 6 + (swell(angle, 6 * detail, 1) - 0.5f) * 2.4f;
        radii_[index] = radius / std::pow(way.x + way.y, 1 / squareness) + bays * detail * 0.9f;
    }
}

void Landmass::cover(float halfSide) {
    constexpr float Rounding = 1.5f;
    for (size_t index = 0; index < radii_.size(); ++index) {
        const vec2 way = abs(heading(Turn * index / radii_.size()));
        // `needed` is the square's edge in this direction. The smooth maximum below stays above
        // it: a spare of -4 ends 0.14 past the edge, 0 ends 0.75 past and 4 ends 4.14 past.
        const float needed = halfSide / std::max(way.x, way.y), spare = radii_[index] - needed;
        radii_[index] = needed + (spare + std::hypot(spare, Rounding)) / 2;
    }
}

float Landmass::radiusAt(float angle) const {
    // atan2 gives negative angles too, and fract wraps them into one turn. The remainders below
    // join the last radius to the first.
    const float place = glm::fract(angle / Turn) * radii_.size();
    const auto index = static_cast<size_t>(place);
    return glm::mix(radii_[index % radii_.size()], radii_[(index + 1) % radii_.size()], place - index);
}

vec2 Landmass::shore(float angle, float offset) const {
    return centre_ + heading(angle) * (radiusAt(angle) + offset);
}

// Measured along the ray from the centre, which is longer than the shortest way to a slanting
// shore.
float Landmass::offshore(vec2 point) const {
    const vec2 out = point - centre_;
    return length(out) - radiusAt(std::atan2(out.y, out.x));
}

float Landmass::swell(float angle, float frequency, int seed) const {
    return noise(noiseShift_ + heading(angle) * frequency + seed * 37.f);
}

float Landmass::beachShare(float angle) const {
    return (0.16f + 0.84f * glm::smoothstep(0.25f, 0.75f, swell(angle, 1.9f, 2))) *
           std::pow(radius_ / MainlandRadius, 0.4f);
}

Island::Island(Chance& chance) : mainland(IslandCentre, MainlandRadius, 2.9f, chance) {
    mainland.cover(SureLand);
    const int firstSide = chance.below(4);
    for (int side = firstSide; side < firstSide + 4; ++side) {
        const float angle = side * Pi / 2;
        // Shifted towards the left or right edge of the picture.
        const float aside = side % 2 ? 0.03f : -0.03f;
        if (side < firstSide + 3)
            islets.emplace_back(IslandCentre + heading(angle + aside) * IsletDistance, chance.between(2.2f, 2.8f), 2,
                                chance);
        paths.push_back(windingPath(mainland, angle + chance.spread(0.4f), chance));
    }
    for (int side = 0; side < 3; ++side) {
        const auto midway = [&](const Line& path) {
            return path[static_cast<size_t>(path.size() * chance.between(0.42f, 0.66f))];
        };
        const vec2 from = midway(paths[side]), to = midway(paths[side + 1]);
        // Lanes join the first path to the second and the third to the fourth. They go behind
        // those four in the list, so the indices above still find the main paths.
        if (side != 1) paths.push_back(lane(mainland, from, to));
    }
}

bool Island::isLand(int row, int col) const {
    return mainland.offshore(vec2(row, col)) < -ShoreMargin;
}

float Island::distanceToPath(vec2 point) const {
    float nearest = 1e9f;
    for (const Line& path : paths) {
        for (const vec2 step : path) nearest = std::min(nearest, distance(point, step));
    }
    return nearest;
}

float Island::offshore(vec2 point) const {
    float nearest = mainland.offshore(point);
    for (const Landmass& islet : islets) nearest = std::min(nearest, islet.offshore(point));
    return nearest;
}

vec2 Island::pointInland(float margin, Chance& chance) const {
    // Doesn't end unless some land lies deeper than `margin`. The disc's radius of 27.7 cells
    // reaches past the mainland's rounded corners.
    while (true) {
        const vec2 point = IslandCentre + chance.inDisc() * MainlandRadius * 1.3f;
        if (mainland.offshore(point) < -margin) return point;
    }
}

}  // namespace bake::levels
