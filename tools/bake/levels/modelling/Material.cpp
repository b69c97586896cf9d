/*
 * Gives the colour of a material at a point of its surface. `Material::at` asks the material's
 * pattern for a Grain, blends the two colours by it and then lightens or darkens the blend. The
 * patterns stand in one constant table, built from a few shared functions for blocks, scales,
 * bars, strewn points and lattices. They keep no state: irregularities come from hashing the
 * position, so a point gets the same grain however often and in whatever order it is asked for.
 */
#include "modelling/Material.h"

#include <algorithm>
#include <array>

#include "modelling/Chance.h"

namespace bake::levels {
namespace {

using glm::fract;
using glm::vec2;

// In model units, whatever the size of the block; also the height of the light upper edge.
constexpr float JointWidth = 0.26f;

/// Courses of blocks, each shifted against the one below, with dark joints and a light upper edge.
Grain blocks(vec2 at, vec2 size, float shift, float variety, float joint = -0.5f) {
    vec2 cell = at / size;
    cell.x += std::floor(cell.y) * shift;
    const vec2 within = fract(cell) * size;
    // The joint takes the lower and one upright side of the cell, and the neighbours supply the
    // other two. A brick of 3 by 1.5 thus shows a face of 2.74 by 1.24.
    if (std::min(within.x, within.y) < JointWidth) return {joint};
    // `hashed` rounds down to the cell, so a block has one tone all over: with variety 0.24, from
    // -0.12 to 0.12.
    return {(hashed(cell) - 0.5f) * variety + (within.y > size.y - JointWidth ? 0.2f : 0)};
}

/// Overlapping rows with rounded lower ends.
Grain scales(vec2 at, vec2 size, float variety) {
    const auto cellOf = [&](float row) { return vec2(at.x / size.x + row / 2, row); };
    // In rows: 0 at the middle of a scale, rising to 1.7 * 0.25 = 0.425 at its sides.
    const auto lowerEnd = [&](float row) { return 1.7f * std::pow(fract(cellOf(row).x) - 0.5f, 2.f); };
    float row = std::floor(at.y / size.y);
    // Below the curved end of its own row, a point shows the scale of the row beneath, which
    // reaches up behind. At 0.2 up a row and near a scale's side, `up` becomes 1.2 on the lower
    // one.
    if (fract(at.y / size.y) < lowerEnd(row)) --row;
    const float up = at.y / size.y - row;
    // How far, in rows, the point lies under the edge of the scale above; close to it falls a
    // shadow.
    const float belowNext = 1 + lowerEnd(row + 1) - up;
    return {(hashed(cellOf(row)) - 0.5f) * variety + 0.18f - 0.28f * up - (belowNext < 0.16f ? 0.38f : 0)};
}

/// Half-round bars side by side.
Grain rounded(float across, float width, float depth) {
    // The tone goes from about -0.77 * depth at the edges to 0.2 * depth in the middle. The 0.001
    // keeps the root's argument positive where rounding takes the sine just below 0.
    return {(std::sqrt(std::sin(fract(across / width) * Pi) + 0.001f) - 0.8f) * depth};
}

// `width` is that of one stripe, so the pair repeats after twice as much.
Grain striped(float across, float width) {
    return {0, fract(across / width / 2) < 0.5f ? 0.f : 1.f};
}

/// The distances to the nearest and the next of some strewn points, and the nearest one's own random number.
glm::vec3 strewn(vec2 at) {
    // 9 is further than the point in the cell itself can be, so real distances replace both.
    glm::vec3 found(9, 9, 0);
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const vec2 cell = glm::floor(at) + vec2(neighbour % 3 - 1, neighbour / 3 - 1);
        // Points keep between 0.15 and 0.85 of their cell, so they never crowd together. The
        // offsets 57 and 91 read the hash elsewhere, for numbers unlike the first.
        const float distance = glm::distance(at, cell + 0.15f + 0.7f * vec2(hashed(cell), hashed(cell + 57.f)));
        // A new nearest point pushes the former one into second place.
        found = distance < found.x ? glm::vec3(distance, found.x, hashed(cell + 91.f))
                                   : glm::vec3(found.x, std::min(found.y, distance), found.z);
    }
    return found;
}

// Where the nearest two points are almost equally far, the place lies between two stones and
// becomes a joint.
Grain cobbles(vec2 at) {
    const glm::vec3 stone = strewn(at / vec2(2.8f, 2.3f));
    return {stone.y - stone.x < 0.11f ? -0.48f : (stone.z - 0.4f) * 0.45f};
}

// Borders found as for cobbles, but drawn in the second colour and faded out softly.
Grain veins(vec2 at) {
    const glm::vec3 plate = strewn(at / 5.f);
    return {(plate.z - 0.5f) * 0.4f, 1 - glm::smoothstep(0.05f, 0.12f, plate.y - plate.x)};
}

// Straws are 1 / 2.2 wide, as hashing rounds down. Each shifts its layers by up to a fifth, for
// ragged ends, and a layer darkens from 0.25 to -0.45 towards its top.
Grain thatch(vec2 at) {
    const float straw = hashed(vec2(at.x * 2.2f, 0));
    const float layer = at.y / 4 + straw * 0.2f;
    return {0.25f - 0.7f * std::pow(fract(layer), 3.f) + (hashed(vec2(at.x * 2.2f, layer)) - 0.6f) * 0.35f};
}

Grain timber(vec2 at) {
    const vec2 size(5, 5);
    // Moving by half the beam's 0.7 centres the beams on multiples of 5.
    const vec2 within = fract((at + 0.35f) / size) * size;
    const float bay = std::floor((at.x + 0.35f) / size.x);
    // Braces lean the other way in every second bay. The 0.7 makes the falling one run from corner
    // to corner of the opening, from (0.7, 5) to (5, 0.7).
    const float brace = std::abs(within.y - (fract(bay / 2) > 0 ? within.x : size.x + 0.7f - within.x));
    return {0, std::min(within.x, within.y) < 0.7f || brace < 0.42f ? 1.f : 0.f};
}

// `radius` is a share of `apart`. Dots vary from 0.7 to 1.2 times that, so it must stay below
// about 0.41 or they are cut off at their cells.
Grain dots(vec2 at, float apart, float radius) {
    vec2 cell = at / apart;
    cell.x += std::floor(cell.y) / 2;
    return {0, glm::length(fract(cell) - 0.5f) < radius * (0.7f + 0.5f * hashed(cell)) ? 1.f : 0.f};
}

// `bar` is a share of `apart` too: 0.16 of 2.4 makes bars 0.38 wide, centred on the multiples of
// 2.4.
Grain lattice(vec2 at, float apart, float bar) {
    const vec2 within = fract(at / apart + bar / 2);
    return {0, std::min(within.x, within.y) < bar ? 1.f : 0.f};
}

Grain shine(vec2 at) {
    return {fract((at.x + at.y * 0.7f) / 4.3f) < 0.25f ? 0.7f : 0};
}

// Not a pure turn: lengths grow by the root of 2, so a lattice 3 apart comes out 2.12 apart on the
// surface.
vec2 diagonal(vec2 at) {
    return {at.x + at.y, at.x - at.y};
}

constexpr std::array Patterns{
    Pattern{"plain", [](vec2) { return Grain{}; }},
    Pattern{"gloss", [](vec2) { return Grain{}; }, Finish::Gloss},
    Pattern{"glow", [](vec2) { return Grain{}; }, Finish::Glow},
    Pattern{"glass", shine, Finish::Glass},
    Pattern{"water", [](vec2 at) { return Grain{std::abs(noise(at / 3.2f) - 0.5f) < 0.05f ? 0.6f : -0.25f}; }},
    Pattern{"plaster", [](vec2 at) { return Grain{(noise(at / 2.6f) - 0.5f) * 0.22f}; }},
    Pattern{"planks",
            [](vec2 at) {
                return blocks(at, {13, 1.8f}, 0.37f, 0.24f);
            }},
    Pattern{"boards",
            [](vec2 at) {
                // Swapping the axes stands the boards upright. With a length of 200 and the shift
                // by 40, the end joints fall at heights of -40 and 160.
                return blocks({at.y + 40, at.x}, {200, 1.9f}, 0, 0.26f);
            }},
    Pattern{"bricks",
            [](vec2 at) {
                return blocks(at, {3, 1.5f}, 0.5f, 0.36f, -0.4f);
            }},
    Pattern{"blocks",
            [](vec2 at) {
                return blocks(at, {4.4f, 2.6f}, 0.43f, 0.32f);
            }},
    Pattern{"shingles",
            [](vec2 at) {
                return blocks(at, {2.3f, 2.3f}, 0.5f, 0.42f);
            }},
    Pattern{"panels",
            [](vec2 at) {
                return blocks(at, {5, 4}, 0, 0.14f, -0.4f);
            },
            Finish::Gloss},
    Pattern{"iceblocks",
            [](vec2 at) {
                // The joint tone is positive here, so joints shine brighter than the blocks.
                return blocks(at, {4, 2.6f}, 0.5f, 0.4f, 0.9f);
            },
            Finish::Gloss},
    Pattern{"waffle", [](vec2 at) { return Grain{0.25f - 0.55f * lattice(diagonal(at), 3, 0.2f).second}; }},
    Pattern{"tiles",
            [](vec2 at) {
                return scales(at, {2.6f, 2.2f}, 0.28f);
            }},
    Pattern{"leaves",
            [](vec2 at) {
                return Grain{scales(at, {2.7f, 2}, 0.4f).tone * 0.6f};
            }},
    Pattern{"ribs", [](vec2 at) { return rounded(at.x, 1.7f, 1); }},
    Pattern{"logs", [](vec2 at) { return rounded(at.y, 2, 1.5f); }},
    Pattern{"thatch", thatch},
    Pattern{"cobbles", cobbles},
    Pattern{"veins", veins},
    Pattern{"timber", timber},
    Pattern{"stripes", [](vec2 at) { return striped(at.x + 1, 2); }},
    Pattern{"bands", [](vec2 at) { return striped(at.y, 5); }},
    Pattern{"spiral", [](vec2 at) { return striped(at.x + at.y, 2); }, Finish::Gloss},
    Pattern{"checks", [](vec2 at) { return striped(std::floor(at.x / 3) + std::floor(at.y / 3) + 0.5f, 1); }},
    Pattern{"dots", [](vec2 at) { return dots(at, 4, 0.28f); }, Finish::Gloss},
    Pattern{"specks", [](vec2 at) { return dots(at, 1.9f, 0.2f); }},
    Pattern{"grid", [](vec2 at) { return lattice(at, 2.4f, 0.16f); }},
    Pattern{"panes",
            [](vec2 at) {
                return Grain{shine(at / 2.f).tone / 2, lattice(at, 4, 0.13f).second};
            },
            Finish::Gloss},
};

}  // namespace

// The result points into the constant table and stays valid throughout; names must match exactly.
const Pattern* Pattern::find(std::string_view name) {
    const auto found = std::ranges::find(Patterns, name, &Pattern::name);
    return found == Patterns.end() ? nullptr : &*found;
}

Colour Material::at(glm::vec2 onSurface) const {
    const Grain grain = pattern->grain(onSurface);
    // Toning comes after mixing, so that light and shade fall on the second colour as well.
    return toned(glm::mix(colour, second, grain.second), grain.tone);
}

}  // namespace bake::levels
