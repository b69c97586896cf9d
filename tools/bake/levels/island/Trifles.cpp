/*
 * Paints small sprites in a place's own sea and dust colours and picks the points in the world
 * where waves and glints go. The painters share a pattern: make a blank sprite with the origin in
 * its middle, draw on its canvas through a Brush, return it. Scattered details come from a Chance
 * with a fixed seed, so they don't depend on other painters having run before.
 */
#include "island/Trifles.h"

#include "island/Brush.h"
#include "rendering/Renderer.h"

namespace bake::levels {

using glm::vec2;

namespace {

constexpr float Ppu = 64;

Sprite paintStars(const Place& place) {
    Sprite stars = Sprite::blank(vec2(-2), vec2(2), Ppu);
    Brush brush(stars.canvas.context());
    Chance chance("stars");
    // Centres reach 1.9 and radii 0.07, so a star ends at 1.97, inside the sprite's edge at 2.
    // Stars 0, 3 and 6 take the foam colour, the other five are white.
    for (int star = 0; star < 8; ++star)
        brush.disc(chance.inDisc() * 1.9f, chance.between(0.03f, 0.07f)).fill(star % 3 ? White : place.sea.foam);
    return stars;
}

}  // namespace

Sprite paintWave(const Place& place) {
    if (place.sea.starry) return paintStars(place);
    Sprite wave = Sprite::blank({-1.25f, -0.375f}, {1.25f, 0.375f}, Ppu);
    Brush brush(wave.canvas.context());
    for (const auto& [middle, reach] : {std::pair(vec2(-0.15f, 0.05f), 1.f), std::pair(vec2(0.55f, -0.24f), 0.55f)}) {
        // Cusps that thin out towards both ends.
        Line upper, lower;
        // Going to 1.01 lets the step at t = 1 run despite rounding. There, as at t = -1, the
        // thickness 0.1 * (1 - t * t) falls to 0, so the two edges meet in a point.
        for (float t = -1; t < 1.01f; t += 0.025f) {
            // A cusp stands where the sine crosses 0: for reach 1 at 0 and about 0.71 to both
            // sides, for reach 0.55 just in the middle, since 0.55 * 4.4 stays below Pi.
            const vec2 at = middle + vec2(t * reach, 0.13f * (1 - std::abs(std::sin(t * reach * 4.4f))));
            upper.push_back(at);
            // Put in front, so that the lower edge runs backwards and the joined outline goes
            // round once without crossing itself.
            lower.insert(lower.begin(), at - vec2(0, 0.1f * (1 - t * t)));
        }
        upper.insert(upper.end(), lower.begin(), lower.end());
        brush.polygon(upper).fill(mix(place.sea.shallow, place.sea.foam, 0.45f), 0.8f * reach);
    }
    return wave;
}

Sprite paintGlint(const Place& place) {
    constexpr float Radius = 0.375f;
    Sprite glint = Sprite::blank(vec2(-Radius), vec2(Radius), Ppu);
    Brush brush(glint.canvas.context());
    brush.haze({0, 0}, Radius, place.sea.foam, 0.4f);
    Line star;
    // Each component ends up as its fourth power with its sign kept. Along an axis the length
    // stays 1, but at 45 degrees both components shrink from 0.71 to 0.25, which leaves four thin
    // rays.
    for (float angle = 0; angle < Turn; angle += Pi / 16)
        star.push_back(heading(angle) * pow(abs(heading(angle)), vec2(3)) * Radius * 0.9f);
    brush.polygon(star).fill(place.sea.foam);
    return glint;
}

Sprite paintDust(const Place& place) {
    Sprite dust = Sprite::blank({-1.25f, -0.625f}, {1.25f, 0.625f}, Ppu);
    Brush brush(dust.canvas.context(), 0);
    Chance chance("dust");
    brush.haze({0, 0}, 1.05f, place.dust, 0.5f);
    for (const float reach : {0.35f, 0.62f}) {
        // The funnel scours curved furrows.
        Line furrow;
        // The reach also sets where the arc starts, at 3.85 and 6.82 radians, so the two furrows
        // lie on nearly opposite sides.
        for (float angle = 0; angle < 2.4f; angle += 0.2f) furrow.push_back(heading(angle + reach * 11) * reach);
        brush.line(furrow).stroke(toned(place.dust, -0.3f), 0.08f, 0.24f);
    }
    for (int clod = 0; clod < 4; ++clod) {
        const vec2 at = chance.inDisc() * 0.66f;
        // Clods 0 and 3 are lighter than the dust, 1 and 2 darker.
        brush.blot(at, chance.between(0.03f, 0.08f), chance).fill(toned(place.dust, clod % 3 ? -0.45f : 0.5f), 0.6f);
    }
    return dust;
}

// Walks a square grid, shakes its points and keeps those in view and far enough from the beach.
// The seed is the place's name, so places get different scatters.
Line openWaterSpots(const Place& place, const Island& island) {
    constexpr float Spacing = 4.6f, Reach = 55;
    Chance chance(place.name);
    Line spots;
    for (float row = -Reach; row < Reach; row += Spacing) {
        for (float col = -Reach; col < Reach; col += Spacing) {
            // The draw comes before the tests, so a dropped point doesn't shift those after it. A
            // point strays at most 0.4 * 4.6 = 1.84, which keeps neighbours at least 0.92 apart.
            const vec2 at = IslandCentre + vec2(row, col) + chance.inDisc() * Spacing * 0.4f, spot = toWorld(at);
            // The view is tested in world coordinates, the distance from the shore in the island's
            // own.
            const bool inView = all(greaterThan(spot, ViewLeast)) && all(lessThan(spot, ViewMost));
            if (inView && island.offshore(at) > place.coast.beach + 3.5f) spots.push_back(spot);
        }
    }
    return spots;
}

}  // namespace bake::levels
