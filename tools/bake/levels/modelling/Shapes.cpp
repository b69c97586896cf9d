/*
 * Builds the triangle meshes of the basic solids, with three vertices of their own for each
 * triangle. Flat faces go through addFace, which works out one normal and the pattern from the
 * corners, while curved surfaces go through addGrid, whose callback supplies finished vertices.
 * Several solids are made from others: pad and arch are slabs, and a ball is a lathe. Heights run
 * along z, and a vertex carries its position, its normal and its place in the pattern.
 */
#include "modelling/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

namespace bake::levels::shapes {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Below this a face counts as having no area. It also keeps rightOf from normalizing a zero
// vector.
constexpr float Tiny = 1e-5f;
/// The cosine of the sharpest bend that is still shaded as a curve.
constexpr float SmoothBend = 0.72f;
const vec3 Up(0, 0, 1);

/// A flat face that looks roughly `outward`. Its pattern runs level and up the slope.
void addFace(Mesh& mesh, const std::vector<vec3>& corners, vec3 outward) {
    // The face is a fan of triangles around this middle, so four corners give four triangles. An
    // outline with dents works only while the middle sees all of its corners.
    const vec3 middle = std::reduce(corners.begin(), corners.end(), vec3(0)) / static_cast<float>(corners.size());
    const auto next = [&](size_t index) { return corners[(index + 1) % corners.size()]; };
    vec3 normal(0);
    // The cross products add up to twice the face's area along its normal, whichever corner comes
    // first.
    for (size_t index = 0; index < corners.size(); ++index)
        normal += cross(corners[index] - middle, next(index) - middle);
    // Solids rely on this to drop collapsed faces, such as the top of a taper that ends in a
    // point. Normalizing would divide by zero there.
    if (length(normal) < Tiny) return;
    // Callers may list the corners either way round. Only the normal is flipped; the triangles
    // keep the order of the corners.
    normal = normalize(dot(normal, outward) < 0 ? -normal : normal);
    // On a level face the cross product with Up would vanish, so the pattern follows x there. A
    // wall with normal (0, 1, 0) gets along (1, 0, 0) and upward (0, 0, 1).
    const vec3 along = std::abs(normal.z) > 0.999f ? vec3(1, 0, 0) : normalize(cross(normal, Up));
    const vec3 upward = cross(along, normal);
    for (size_t index = 0; index < corners.size(); ++index) {
        for (const vec3 at : {middle, corners[index], next(index)}) {
            // The pattern is measured from the mesh's origin and not from the face, so it runs on
            // between neighbouring faces of one plane.
            mesh.push_back({at, normal, {dot(at, along), dot(at, upward)}});
        }
    }
}

/// Covers a grid of `columns` by `rows` quadrilaterals whose corners come from `corner(column, row)`.
void addGrid(Mesh& mesh, int columns, int rows, const auto& corner) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Both triangles share the diagonal from first to opposite. The callback is asked for
            // columns + 1 by rows + 1 different corners, so its last column must meet the first
            // one to close a ring.
            const Vertex first = corner(column, row), opposite = corner(column + 1, row + 1);
            mesh.insert(mesh.end(),
                        {first, corner(column + 1, row), opposite, first, opposite, corner(column, row + 1)});
        }
    }
}

/// To the right of the way from one point to the next.
vec2 rightOf(vec2 from, vec2 to) {
    // Going straight up gives (1, 0). Two equal points also give (1, 0), because of the added
    // Tiny.
    return normalize(vec2(to.y - from.y, from.x - to.x) + vec2(Tiny, 0));
}

// Positive for an outline that runs counterclockwise: the unit square gives 1 that way and -1 the
// other. The outline must not be empty.
float signedArea(const Outline& outline) {
    float area = 0;
    vec2 last = outline.back();
    for (const vec2 point : outline) area += (last.x * point.y - point.x * last.y) / 2, last = point;
    return area;
}

Mesh facetedLathe(const Outline& line, int sides) {
    // One face looks along y, and the radius reaches the middle of a face.
    const float step = Turn / sides;
    // Dividing by the cosine moves the corners out until the faces' middles lie at the radius.
    // With 4 sides and radius 1 the corners lie at 1.41, which makes a square 2 wide.
    const auto corner = [&](vec2 point, float side) {
        return vec3(heading(Pi / 2 + side * step) * point.x / std::cos(step / 2), point.y);
    };
    Mesh mesh;
    for (size_t index = 1; index < line.size(); ++index) {
        const vec2 low = line[index - 1], high = line[index], out = rightOf(low, high);
        // Starting at a half puts the corners between whole steps and the middles of the faces on
        // them. The outward direction passes through corner() like a point, with its x as radius
        // and its y as height.
        for (float side = 0.5f; side < sides; ++side) {
            addFace(mesh, {corner(low, side), corner(low, side + 1), corner(high, side + 1), corner(high, side)},
                    corner(out, side + 0.5f));
        }
    }
    return mesh;
}

Mesh roundLathe(const Outline& line) {
    float widest = 0;
    for (const vec2 point : line) widest = std::max(widest, point.x);
    // Wider solids get more sides: radius 5 gives 20, while radius 2 is raised to 12 and radius 20
    // is held at 40.
    const int sides = std::clamp(static_cast<int>(widest * 4), 12, 40);
    // The normal at one end of a segment, blended with the neighbour's where the bend is below
    // about 44 degrees and left alone at a sharper edge. For the first segment, segment - 1 wraps
    // round to a huge number, so one test catches a missing neighbour at both ends.
    const auto normalAt = [&](size_t segment, size_t neighbour) {
        const vec2 own = rightOf(line[segment], line[segment + 1]);
        if (neighbour >= line.size() - 1) return own;
        const vec2 other = rightOf(line[neighbour], line[neighbour + 1]);
        return dot(own, other) > SmoothBend ? normalize(own + other) : own;
    };
    Mesh mesh;
    // The pattern's height is the way travelled along the line. Starting at minus the first radius
    // makes it 0 at the rim of a flat bottom, where the wall begins.
    float climbed = -line[1].x;
    for (size_t segment = 0; segment + 1 < line.size(); ++segment) {
        const float rise = distance(line[segment], line[segment + 1]);
        const vec2 normals[] = {normalAt(segment, segment - 1), normalAt(segment, segment + 1)};
        addGrid(mesh, sides, 1, [&](int side, int end) {
            // The pattern's seam lies at the back.
            const float angle = Turn * side / sides - Pi;
            // Both ends of a segment get the same pattern position across, whatever their radius,
            // so the pattern narrows with the solid and does not slant.
            const vec2 way = heading(Pi / 4 - angle), point = line[segment + end];
            return Vertex{{way * point.x, point.y},
                          {way * normals[end].x, normals[end].y},
                          {angle * widest * 0.9f, climbed + rise * end}};
        });
        climbed += rise;
    }
    return mesh;
}

}  // namespace

// The bottom and top rectangles share a centre line. A top of (0, 0) gives a pyramid, whose top
// face addFace drops.
Mesh taper(vec3 size, vec2 top) {
    const vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<vec3> low, high;
    for (const vec2 corner : corners) {
        low.emplace_back(corner * vec2(size), 0);
        high.emplace_back(corner * top, size.z);
    }
    Mesh mesh;
    addFace(mesh, low, -Up);
    addFace(mesh, high, Up);
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        // The sum of two neighbouring corners points out of the side between them: the first two
        // give (0, -1).
        addFace(mesh, {low[side], low[next], high[next], high[side]}, vec3(corners[side] + corners[next], 0));
    }
    return mesh;
}

// The outline has five points on each rounded corner, 20 in all. The radius must not exceed half
// the shorter side, or the centres of the corners would change places.
Mesh pad(vec3 size, float radius) {
    constexpr int Steps = 4;
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const vec2 centre = sign(heading((corner + 0.5f) * Pi / 2)) * (vec2(size) / 2.f - radius);
        for (float step = 0; step <= Steps; ++step)
            outline.push_back(centre + heading((corner + step / Steps) * Pi / 2) * radius);
    }
    // The slab has its depth along y, centred on the origin. The turn about x happens first and
    // stands that depth upright, then the move lifts it by half its height onto the ground.
    return transformed(slab(outline, size.z),
                       rotate(translate(glm::mat4(1), Up * size.z / 2.f), Pi / 2, vec3(1, 0, 0)));
}

Mesh slab(const Outline& outline, float depth) {
    std::vector<vec3> front, back;
    for (const vec2 point : outline) {
        front.emplace_back(point.x, depth / 2, point.y);
        back.emplace_back(point.x, -depth / 2, point.y);
    }
    Mesh mesh;
    addFace(mesh, front, {0, 1, 0});
    addFace(mesh, back, {0, -1, 0});
    // The outside lies to the right of a counterclockwise outline and to the left of a clockwise
    // one. The sign lets callers pass either.
    const float winding = glm::sign(signedArea(outline));
    for (size_t index = 0; index < outline.size(); ++index) {
        const size_t next = (index + 1) % outline.size();
        const vec2 out = rightOf(outline[index], outline[next]) * winding;
        addFace(mesh, {front[index], front[next], back[next], back[index]}, {out.x, 0, out.y});
    }
    return mesh;
}

Mesh arch(vec3 size) {
    constexpr int Steps = 14;
    // The top is a half circle if the height allows it: 4 wide and 5 high gives a curve that
    // starts at 3. At a height of 1 it becomes a half ellipse that starts at the ground.
    const float radius = size.x / 2, rise = std::min(radius, size.z);
    Outline outline{{-radius, 0}, {radius, 0}};
    for (int step = 0; step <= Steps; ++step) {
        outline.push_back(vec2(0, size.z - rise) + heading(Pi * step / Steps) * vec2(radius, rise));
    }
    return slab(outline, size.y);
}

Mesh roof(const Outline& line, float depth, float thickness) {
    Mesh mesh;
    for (const float side : {1.f, -1.f}) {
        // A point of the line on one of the two sheets; end picks the front or back edge, and lift
        // raises it by the sheet's thickness.
        const auto corner = [&](vec2 point, float end, float lift) {
            return vec3(point.x * side, end * depth / 2, point.y + lift);
        };
        const auto addStrip = [&](vec2 a, float liftA, vec2 b, float liftB, vec3 outward) {
            addFace(mesh, {corner(a, 1, liftA), corner(b, 1, liftB), corner(b, -1, liftB), corner(a, -1, liftA)},
                    outward);
        };
        // Each piece of the line adds its upper surface and the narrow edges at both ends. No face
        // is made for the underside.
        for (size_t index = 1; index < line.size(); ++index) {
            const vec2 a = line[index - 1], b = line[index];
            addStrip(a, thickness, b, thickness, Up);
            for (const float end : {1.f, -1.f}) {
                addFace(mesh,
                        {corner(a, end, 0), corner(b, end, 0), corner(b, end, thickness), corner(a, end, thickness)},
                        {0, end, 0});
            }
        }
        // Closes the sheet at its lowest edge, where a and b are the same point with different
        // lifts.
        addStrip(line.back(), 0, line.back(), thickness, {side, 0, 0});
    }
    return mesh;
}

// A line that ends away from the axis is led to it at the same height, which closes the solid with
// a flat cap. The line must not be empty, and sides other than 0 must be at least 3.
Mesh lathe(const Outline& line, int sides) {
    Outline closed = line;
    if (line.front().x > 0) closed.insert(closed.begin(), {0, line.front().y});
    if (line.back().x > 0) closed.emplace_back(0, line.back().y);
    return sides > 0 ? facetedLathe(closed, sides) : roundLathe(closed);
}

Mesh ball(float radius, int sides) {
    const int steps = sides > 0 ? sides / 2 : std::clamp(static_cast<int>(radius * 3), 6, 14);
    Outline line;
    for (int step = 0; step <= steps; ++step) line.push_back(heading(Pi * step / steps - Pi / 2) * radius);
    // Rounding leaves the poles slightly off the axis, and lathe would then add caps there.
    line.front().x = line.back().x = 0;
    return lathe(line, sides);
}

// A grid over a ball, pushed in and out by noise. The shift picks the place in the noise, so each
// call draws another shape.
Mesh lump(float radius, bool faceted, Chance& chance) {
    const vec2 shift{chance.spread(50), chance.spread(50)};
    const float roughness = faceted ? 0.5f : 0.26f;
    const int columns = faceted ? 7 : 22, rows = faceted ? 4 : 12;
    Mesh mesh;
    addGrid(mesh, columns, rows, [&](int column, int row) {
        // Each row of a faceted lump is turned by 0.4 of a column, so that its edges do not line
        // up from bottom to top.
        const float angle = Turn * (column + (faceted ? row * 0.4f : 0)) / columns - Pi;
        const float latitude = Pi * row / rows - Pi / 2;
        const vec3 way(heading(Pi / 4 - angle) * std::cos(latitude), std::sin(latitude));
        // The noise depends only on the direction, so the seam and the poles, where several grid
        // corners share a direction, stay closed.
        const float swell = noise(shift + vec2(way.x + way.z * 0.7f, way.y - way.z * 0.9f) * 2.2f) - 0.5f;
        const vec3 position = way * radius * (1 + swell * roughness);
        // A faceted lump is cut flat at 0.78 of its radius. The normal is that of a plain ball,
        // which a smooth lump keeps.
        return Vertex{{vec2(position), faceted ? std::min(position.z, radius * 0.78f) : position.z},
                      way,
                      vec2(angle * 0.85f, latitude) * radius};
    });
    if (!faceted) return mesh;
    Mesh facets;
    // Each triangle is made anew as a face with one flat normal. The old normals only say which
    // side is out, and the collapsed triangles at the poles drop out.
    for (size_t at = 0; at < mesh.size(); at += 3) {
        addFace(facets, {mesh[at].position, mesh[at + 1].position, mesh[at + 2].position},
                mesh[at].normal + mesh[at + 1].normal + mesh[at + 2].normal);
    }
    return facets;
}

// Needs at least two points, and the neighbours of each point must not coincide, or there is no
// direction to follow.
Mesh tube(const std::vector<vec4>& points) {
    constexpr int Sides = 10;
    struct Ring {
        vec3 across, other;
        float travelled;
    };
    // Each ring is turned as little as possible against the one before, or the rod would twist.
    std::vector<Ring> rings;
    vec3 across(-0.7f, -0.7f, -0.13f);
    const int last = static_cast<int>(points.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        const vec3 before = points[std::max(index - 1, 0)], after = points[std::min(index + 1, last)];
        const vec3 way = normalize(after - before);
        // Taking away the part along the rod leaves the last ring's direction as near as it can be
        // at a right angle to the new way. The starting value must not be parallel to the rod, or
        // nothing would be left to normalize.
        across = normalize(across - way * dot(across, way));
        rings.push_back(
            {across, cross(way, across), index ? rings.back().travelled + distance(before, vec3(points[index])) : 0});
    }
    const auto corner = [&](int side, int index) {
        const vec2 around = heading(Turn * side / Sides);
        const vec3 normal = rings[index].across * around.x + rings[index].other * around.y;
        // The pattern's width uses the first point's radius for the whole rod, so it does not
        // slant where the rod gets thinner.
        return Vertex{vec3(points[index]) + normal * points[index].w,
                      normal,
                      {Turn * side / Sides * points[0].w, rings[index].travelled}};
    };
    Mesh mesh;
    addGrid(mesh, Sides, last, corner);
    // Each cap looks away from its neighbouring point. An end with radius 0 gets none, since
    // addFace drops it.
    for (const int end : {0, last}) {
        std::vector<vec3> cap;
        for (int side = 0; side < Sides; ++side) cap.push_back(corner(side, end).position);
        addFace(mesh, cap, points[end] - points[end ? last - 1 : 1]);
    }
    return mesh;
}

// A Catmull-Rom curve, which passes through each given point and smooths the radius along with the
// position. The ends stand in for their missing neighbours. Three points give 13: six for each gap
// and the last one.
std::vector<vec4> smoothed(const std::vector<vec4>& points) {
    constexpr int Steps = 6;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<vec4> line;
    for (int index = 0; index < last; ++index) {
        const vec4 a = points[std::max(index - 1, 0)], b = points[index], c = points[index + 1],
                   d = points[std::min(index + 2, last)];
        for (int step = 0; step < Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            line.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    line.push_back(points.back());
    return line;
}

Mesh hoop(float radius, float thickness) {
    constexpr int Around = 28, Across = 10;
    Mesh mesh;
    addGrid(mesh, Around, Across, [&](int column, int row) {
        // One heading runs around the ring and the other around the rod's section, so thickness is
        // the section's radius and the ring is twice that high.
        const vec2 way = heading(Turn * column / Around), bulge = heading(Turn * row / Across - Pi / 2);
        const vec3 normal(way * bulge.x, bulge.y);
        return Vertex{vec3(way * radius, 0) + normal * thickness, normal,
                      Turn * vec2(radius * column / Around, thickness * row / Across)};
    });
    return mesh;
}

// Two mirrored halves without thickness that meet at the middle line. The tip ends at height rise
// - droop: a rise of 2 and a droop of 3 end at -1.
Mesh leaf(float length, float width, float rise, float droop) {
    constexpr int Steps = 8;
    Mesh mesh;
    for (const float side : {1.f, -1.f}) {
        addGrid(mesh, 1, Steps, [&](int edge, int step) {
            const float t = static_cast<float>(step) / Steps;
            // The stem starts at about a fifth of the half width, and the sine brings the tip to
            // 0. The height below falls by 0.45 of this, which folds the leaf along its middle.
            const float out = edge * width / 2 * std::sin(Pi * (0.06f + 0.94f * t));
            const vec3 normal = normalize(vec3(side * 0.45f, (2 * droop * t - rise) / length, 1));
            return Vertex{
                {side * out, length * t, rise * t - droop * t * t - out * 0.45f}, normal, {length * t - out, out}};
        });
    }
    return mesh;
}

}  // namespace bake::levels::shapes
