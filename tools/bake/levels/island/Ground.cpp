/*
 * Paints the flat top of the mainland in layers. paintMarks looks each shape up in the Shapes
 * table and calls its painter with a Mark, which carries the brush, spot, size and colour. The
 * plaza and the shapes that stand apart are recorded as Clearings and handed back to the caller.
 * One Chance runs through the marks and the paths, so an added or dropped draw changes what is
 * painted after it.
 */
#include "island/Ground.h"

#include <algorithm>
#include <array>

#include "formats/LevelDescription.h"
#include "island/Brush.h"

namespace bake::levels {
namespace {

using glm::vec2;

constexpr float PathWidth = 1.25f;
constexpr float PlazaRadius = 2.6f;
/// The way to the viewer, in which the sides of raised things show.
const vec2 Nearer(-1, -1);

struct Mark {
    Brush& brush;
    Chance& chance;
    vec2 at;
    float size;
    Colour colour;
};

Line rectangle(vec2 centre, vec2 half) {
    return {centre - half, centre + vec2(half.x, -half.y), centre + half, centre + vec2(-half.x, half.y)};
}

// The blot and its five drops are filled in one go, so they don't darken where they overlap.
void patch(const Mark& m) {
    m.brush.blot(m.at, m.size, m.chance);
    for (int drop = 0; drop < 5; ++drop) {
        const vec2 at = m.at + heading(m.chance.spread(Pi)) * m.size * 1.25f;
        m.brush.blot(at, m.size * m.chance.between(0.08f, 0.26f), m.chance);
    }
    m.brush.fill(m.colour, 0.6f);
}

void field(const Mark& m) {
    const vec2 along = m.chance.below(2) ? vec2(1, 0) : vec2(0, 1), across(along.y, along.x);
    const vec2 half = (along + across * 0.72f) * m.size;
    m.brush.polygon(rectangle(m.at, half)).stroke(toned(m.colour, -0.45f), 0.5f, 0.5f);
    m.brush.polygon(rectangle(m.at, half + 0.1f)).fill(toned(m.colour, -0.3f));
    const int furrows = static_cast<int>(m.size * 2.6f);
    for (int furrow = 0; furrow < furrows; ++furrow) {
        // Spaces the furrows evenly across the field: a size of 2 gives 5 of them, at -0.8, -0.4,
        // 0, 0.4 and 0.8 of its half width.
        const vec2 middle = m.at + across * half * ((2.f * furrow + 1) / furrows - 1), reach = along * (m.size - 0.2f);
        m.brush.line({middle - reach, middle + reach}).stroke(m.colour, 0.36f);
        for (float sprout = -1; sprout <= 1; sprout += 0.45f / m.size)
            m.brush.disc(middle + reach * sprout - Nearer * 0.06f, 0.1f);
        m.brush.fill(toned(m.colour, 0.6f));
    }
}

// Each disc covers the middle of the one before. The first is shifted towards the viewer, so it
// shows on that side; the last reaches 0.16 + 0.83 = 0.99 of the size and so stays inside the
// hole.
void crater(const Mark& m) {
    m.brush.disc(m.at + Nearer * m.size * 0.08f, m.size * 1.2f).fill(toned(m.colour, -0.25f), 0.6f);
    m.brush.disc(m.at, m.size * 1.14f).fill(toned(m.colour, 0.5f));
    m.brush.disc(m.at, m.size).fill(toned(m.colour, -0.55f));
    m.brush.disc(m.at + vec2(-0.06f, -0.15f) * m.size, m.size * 0.83f).fill(toned(m.colour, -0.15f));
}

void puddle(const Mark& m) {
    // A copy of the random state gives the rim the same wavy edge as the water, which then covers
    // the rim's inner half.
    Chance same = m.chance;
    m.brush.blot(m.at, m.size, same).stroke(toned(m.colour, -0.8f), 0.32f, 0.4f);
    m.brush.blot(m.at, m.size, m.chance).fill(m.colour);
    m.brush.haze(m.at, m.size * 0.7f, toned(m.colour, 1), 0.7f);
    for (const float offset : {-0.14f, 0.1f}) {
        const vec2 middle = m.at + vec2(offset * 1.8f, offset) * m.size, reach = vec2(0.16f, -0.16f) * m.size;
        m.brush.line({middle - reach, middle + reach}).stroke(White, 0.09f, 0.55f);
    }
}

// The arms are worked out before painting, so that the faint wide pass and the thin one follow the
// same lines, with all the wide strokes underneath. Each arm has four pieces, narrowing from 1 to
// 0.4 of the width.
void crack(const Mark& m) {
    std::array<Line, 3> arms;
    float angle = m.chance.spread(Pi);
    for (Line& arm : arms) {
        angle += m.chance.between(1.5f, 2.6f);
        arm = {m.at};
        for (int step = 0; step < 4; ++step)
            arm.push_back(arm.back() + heading(angle + m.chance.spread(0.9f)) * m.size / 4.f);
    }
    for (const auto& [width, alpha] : {std::pair(0.6f, 0.16f), std::pair(0.17f, 1.f)}) {
        for (const Line& arm : arms) {
            for (size_t step = 1; step < arm.size(); ++step)
                m.brush.line({arm[step - 1], arm[step]}).stroke(m.colour, width * (1.2f - 0.2f * step), alpha);
        }
    }
}

void flagstone(Brush& brush, vec2 at, float radius, Colour colour, Chance& chance) {
    Line stone = rectangle(at, vec2(radius));
    for (vec2& corner : stone) corner += chance.inDisc() * radius * 0.2f;
    const Colour own = toned(colour, chance.between(-0.12f, 0.3f));
    brush.polygon(stone).stroke(toned(colour, -0.4f), 0.13f, 0.6f);
    brush.polygon(stone).fill(own);
}

void paving(const Mark& m) {
    constexpr float Stone = 0.75f;
    for (float row = -m.size; row < m.size; row += Stone) {
        for (float col = -m.size; col < m.size; col += Stone) {
            if (std::hypot(row, col) < m.size * m.chance.between(0.45f, 1.1f))
                flagstone(m.brush, m.at + vec2(row, col), Stone * 0.4f, m.colour, m.chance);
        }
    }
}

// A step of (along, -along) keeps row + column fixed, so the crests run level across the picture.
void ripples(const Mark& m) {
    for (float crest = -1.5f; crest <= 1.5f; ++crest) {
        const float reach = m.size * m.chance.between(0.4f, 0.8f), phase = m.chance.spread(0.6f);
        Line line;
        for (float along = -reach; along < reach; along += 0.1f) {
            line.push_back(m.at + vec2(along, -along) +
                           Nearer * (crest * 0.6f + std::sin(along * 2.4f + phase) * 0.2f));
        }
        m.brush.line(line).stroke(m.colour, 0.17f, 0.7f);
    }
}

void specks(const Mark& m) {
    for (int speck = 0; speck < m.size * m.size * 6; ++speck) {
        const vec2 at = m.at + m.chance.inDisc() * m.size, half = heading(m.chance.spread(Pi)) * 0.07f;
        m.brush.line({at - half, at + half}).stroke(toned(m.colour, m.chance.spread(0.25f)), 0.13f);
    }
}

struct Shape {
    std::string_view name;
    void (*paint)(const Mark&);
    /// Whether it needs a spot of its own, clear of the paths, the shore and its like.
    bool standsApart;
};

constexpr std::array Shapes{Shape{"patch", patch, false},   Shape{"ripples", ripples, false},
                            Shape{"specks", specks, false}, Shape{"field", field, true},
                            Shape{"crater", crater, true},  Shape{"puddle", puddle, true},
                            Shape{"crack", crack, true},    Shape{"paving", paving, true}};

// Places each kind with a budget of 40 tries per mark, so a crowded island gets fewer marks
// instead of an endless search: a count of 3 allows 120 tries. Shapes that needn't stand apart
// take the first spot they draw.
Clearings paintMarks(Brush& brush, const Place& place, const Island& island, Chance& chance) {
    constexpr int Tries = 40;
    Clearings taken;
    taken.add(IslandCentre, PlazaRadius + 0.4f);
    for (const Place::Marks& marks : place.marks) {
        std::array<std::string_view, Shapes.size()> names;
        std::ranges::transform(Shapes, names.begin(), &Shape::name);
        const Shape& shape = Shapes[readChoice(marks.shape, names)];
        for (int left = marks.count, tries = marks.count * Tries; left > 0 && tries > 0; --tries) {
            const float size = marks.size * chance.between(0.65f, 1.2f), room = size * 1.25f;
            // The margin is capped at 10 because pointInland keeps drawing until it finds a point
            // that deep, and a large mark could ask for more than the island has.
            const vec2 at = island.pointInland(shape.standsApart ? std::min(room + 0.5f, 10.f) : 0, chance);

            if (shape.standsApart && (taken.reach(at, room) || island.distanceToPath(at) < room + 0.5f)) continue;
            if (shape.standsApart) taken.add(at, room);
            shape.paint({brush, chance, at, size, marks.colour});
            --left;
        }
    }
    return taken;
}

/// Faint squares, as on a play mat; they also help to line buildings up.
void paintChequer(Brush& brush, const Place& place, const Island& island) {
    for (int row = 0; row < zephrun::LevelDescription::GridSize; row += 2) {
        // Rows start at column 0 and 2 in turn, which staggers the squares of 2 by 2 cells. Cell
        // centres are whole numbers, so a square at 0 spans -0.5 to 1.5.
        for (int col = row % 4; col < zephrun::LevelDescription::GridSize; col += 4) {
            if (island.mainland.offshore(vec2(row, col)) < 2)
                brush.polygon(rectangle(vec2(row, col) + 0.5f, vec2(1))).fill(toned(place.ground, 1), 0.11f);
        }
    }
}

void paintPaths(Brush& brush, const Place& place, const Island& island, Chance& chance) {
    // Gathers every path disc and the plaza into one shape for a single fill; filled one by one,
    // the half-clear rim would darken at each overlap.
    const auto trodden = [&](float extra) -> Brush& {
        for (const Line& path : island.paths) {
            for (const vec2 step : path) brush.disc(step, PathWidth * (0.4f + 0.25f * noise(step * 0.9f)) + extra);
        }
        return brush.disc(IslandCentre, PlazaRadius + extra);
    };
    trodden(0.14f).fill(toned(place.ground, -0.45f), 0.55f);
    trodden(0).fill(toned(place.path, place.pavedPaths ? -0.25f : -0.12f));
    if (!place.pavedPaths) trodden(-0.2f).fill(place.path);

    constexpr float Stone = 0.5f, Reach = 28;
    for (float row = -Reach; row < Reach; row += Stone) {
        for (float col = -Reach; col < Reach; col += Stone) {
            // Shifts every other row by half a stone: a row at 0.5 moves by 0.5 * 0.5 = 0.25.
            const vec2 at = IslandCentre + vec2(row, col + glm::fract(row) * Stone);
            // Keeps spots within 1.25 * 0.42 = 0.525 cells of a path point, or within 2.6 - 0.7 +
            // 0.525 = 2.425 of the island's centre.
            if (std::min(island.distanceToPath(at), distance(at, IslandCentre) - PlazaRadius + 0.7f) >
                PathWidth * 0.42f)
                continue;
            if (place.pavedPaths)
                flagstone(brush, at, Stone * 0.38f, place.path, chance);
            else if (chance.below(4) == 0)
                brush.blot(at, 0.13f, chance).fill(toned(place.path, chance.below(2) ? 0.6f : -0.35f));
        }
    }
}

/// A wind rose on the plaza.
void paintCompass(Brush& brush, const Place& place) {
    constexpr float Radius = PlazaRadius * 0.74f;
    brush.disc(IslandCentre, Radius).fill(toned(place.path, 0.3f));
    brush.disc(IslandCentre, Radius).stroke(toned(place.path, -0.4f), 0.16f);
    // The long points are painted last, over the short ones. They lie along the ground's
    // diagonals, which show as up, down, left and right in the picture. Stopping 0.1 before a full
    // turn keeps rounding from adding a fifth point.
    for (const float first : {0.f, Pi / 4}) {
        for (float angle = first; angle < Turn - 0.1f; angle += Pi / 2) {
            const vec2 tip = IslandCentre + heading(angle) * Radius * (first > 0 ? 0.92f : 0.62f);
            for (const float side : {1.f, -1.f}) {
                brush.polygon({IslandCentre, tip, IslandCentre + heading(angle + side * Pi / 4) * Radius * 0.24f})
                    .fill(toned(place.path, -0.35f + side * 0.2f));
            }
        }
    }
}

}  // namespace

// Whether a circle of radius `room` overlaps a clearing; just touching doesn't count.
bool Clearings::reach(vec2 point, float room) const {
    return std::ranges::any_of(circles_,
                               [&](glm::vec3 circle) { return distance(point, vec2(circle)) < room + circle.z; });
}

Clearings paintGround(cairo_t* cr, const Place& place, const Island& island, Chance& chance) {
    Brush brush(cr, 0);
    paintChequer(brush, place, island);
    Clearings clearings = paintMarks(brush, place, island, chance);
    // Paths go over the marks, because the shapes that don't stand apart are placed without regard
    // to them.
    paintPaths(brush, place, island, chance);
    paintCompass(brush, place);
    return clearings;
}

}  // namespace bake::levels
