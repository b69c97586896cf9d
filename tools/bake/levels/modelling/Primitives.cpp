/*
 * Builds the solid for a statement that names a basic shape. A table gives for each word how many
 * numbers and what kind of points it takes, and a function that makes the mesh. `makePrimitive`
 * finds the entry, checks the arguments against it, evaluates them into Measures and calls that
 * function. The functions index the numbers unchecked, so an entry's counts must cover whatever
 * its function reads.
 */
#include "modelling/Primitives.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "modelling/Shapes.h"

namespace bake::levels {
namespace {

/// What follows the material: single numbers, and then points.
struct Measures {
    float operator[](size_t index) const { return numbers[index]; }
    // Needs an entry with three numbers or more.
    glm::vec3 size() const { return {numbers[0], numbers[1], numbers[2]}; }

    // Takes the first two numbers of a point and ignores the rest.
    shapes::Outline outline() const {
        shapes::Outline line;
        for (const auto& point : points) line.emplace_back(point[0], point[1]);
        return line;
    }

    /// A point without a radius of its own keeps the one before.
    std::vector<glm::vec4> path() const {
        std::vector<glm::vec4> line;
        // The shape's own number is the radius until a point brings a fourth one. With 1 and the
        // points "0,0,0", "0,0,5,0.5" and "0,0,9", the radii are 1, 0.5 and 0.5.
        float radius = numbers[0];
        for (const auto& point : points) {
            if (point.size() > 3) radius = point[3];
            line.emplace_back(point[0], point[1], point[2], radius);
        }
        return line;
    }

    int sides;
    // The caller's generator, from which "blob" and "rock" draw their shape.
    Chance& chance;
    std::vector<float> numbers;
    std::vector<std::vector<float>> points;
};

// One row of the table; `numbers` leaves out the material.
struct Primitive {
    std::string_view word;
    size_t numbers;
    /// How many numbers make one of its points; 0 when it takes none.
    size_t pointSize;
    Mesh (*mesh)(const Measures&);
};

// A new shape needs just a row here. "box" is a taper whose top is as large as its foot, and
// "curve" is a tube along a smoothed path.
constexpr std::array Primitives{
    Primitive{"box", 3, 0, [](const Measures& m) { return shapes::taper(m.size(), m.size()); }},
    Primitive{"taper", 5, 0,
              [](const Measures& m) {
                  return shapes::taper(m.size(), {m[3], m[4]});
              }},
    Primitive{"pad", 4, 0, [](const Measures& m) { return shapes::pad(m.size(), m[3]); }},
    Primitive{"arch", 3, 0, [](const Measures& m) { return shapes::arch(m.size()); }},
    Primitive{"slab", 1, 2, [](const Measures& m) { return shapes::slab(m.outline(), m[0]); }},
    Primitive{"roof", 2, 2, [](const Measures& m) { return shapes::roof(m.outline(), m[0], m[1]); }},
    Primitive{"lathe", 0, 2, [](const Measures& m) { return shapes::lathe(m.outline(), m.sides); }},
    Primitive{"ball", 1, 0, [](const Measures& m) { return shapes::ball(m[0], m.sides); }},
    Primitive{"blob", 1, 0, [](const Measures& m) { return shapes::lump(m[0], false, m.chance); }},
    Primitive{"rock", 1, 0, [](const Measures& m) { return shapes::lump(m[0], true, m.chance); }},
    Primitive{"tube", 1, 3, [](const Measures& m) { return shapes::tube(m.path()); }},
    Primitive{"curve", 1, 3, [](const Measures& m) { return shapes::tube(shapes::smoothed(m.path())); }},
    Primitive{"hoop", 2, 0, [](const Measures& m) { return shapes::hoop(m[0], m[1]); }},
    Primitive{"frond", 4, 0, [](const Measures& m) { return shapes::leaf(m[0], m[1], m[2], m[3]); }},
};

}  // namespace

std::optional<Solid> makePrimitive(const Statement& statement, const Scope& scope, int sides, Chance& chance) {
    const auto primitive = std::ranges::find(Primitives, statement.word, &Primitive::word);
    // An unknown word is no error here; the caller can try other meanings for it.
    if (primitive == Primitives.end()) return std::nullopt;

    const auto& arguments = statement.arguments;
    const size_t firstPoint = 1 + primitive->numbers;
    // Shapes with points need at least two of them and have no upper limit; the others need the
    // exact count. "box red 4 4 8" has 4 arguments, the material and 3 numbers.
    if (primitive->pointSize ? arguments.size() < firstPoint + 2 : arguments.size() != firstPoint) {
        throw Mistake(fmt::format("'{}' takes a material and {} numbers{}", statement.word, primitive->numbers,
                                  primitive->pointSize ? ", then points" : ""));
    }
    Measures measures{sides, chance};
    // Evaluated in the order of the text, which matters because a "?" among them draws a random
    // number.
    for (size_t index = 1; index < firstPoint; ++index) measures.numbers.push_back(scope.number(arguments[index]));
    for (size_t index = firstPoint; index < arguments.size(); ++index) {
        // Longer points pass, which is how a tube's point can carry its own radius.
        if (measures.points.emplace_back(scope.numbers(arguments[index])).size() < primitive->pointSize) {
            throw Mistake("the point '" + arguments[index] + "' is too short");
        }
    }
    return Solid{scope.material(arguments[0]), primitive->mesh(measures)};
}

}  // namespace bake::levels
