/*
 * Turns modifiers such as "row=3,4" into the matrices that place a statement's copies. `apply`
 * splits the text into a name and numbers, finds the name in the table and gets a list of
 * matrices, then multiplies each with each copy so far. Counts therefore multiply: a row of 3
 * followed by "LR" makes 6 copies. A later modifier works on the result of the earlier ones, so
 * their order matters.
 */
#include "modelling/Placements.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace bake::levels {
namespace {

using glm::mat4;
using glm::vec3;
using Copies = std::vector<mat4>;

struct Given {
    /// Numbers left out are 0.
    float operator[](size_t index) const { return index < numbers.size() ? numbers[index] : 0; }
    vec3 vector(size_t first) const { return {(*this)[first], (*this)[first + 1], (*this)[first + 2]}; }
    /// As many copies as the first number says.
    Copies repeat(const auto& copy) const {
        Copies copies;
        // The count is a float: 2.5 gives 3 copies and 0 gives none, which leaves the statement
        // without placements.
        for (float index = 0; index < numbers[0]; ++index) copies.push_back(copy(index));
        return copies;
    }
    /// How far a copy lies from the middle of its repeat.
    float fromMiddle(float index) const { return index - (numbers[0] - 1) / 2; }

    std::vector<float> numbers;
    // Shared with the caller, so that its draws carry on from one modifier to the next.
    Chance& chance;
};

const vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
const mat4 Unmoved(1);

mat4 moved(vec3 by) {
    return translate(Unmoved, by);
}

mat4 turned(float degrees, vec3 axis) {
    return rotate(Unmoved, glm::radians(degrees), axis);
}

mat4 scaled(vec3 by) {
    return scale(Unmoved, by);
}

// The numbers are half the distances between the corners.
Copies corners(const Given& g) {
    return {moved({g[0], g[1], 0}), moved({-g[0], g[1], 0}), moved({-g[0], -g[1], 0}), moved({g[0], -g[1], 0})};
}

/// Spread evenly over an ellipse, like the seeds of a sunflower, and each turned at random.
Copies strewn(const Given& g) {
    constexpr float GoldenAngle = 2.39996f;
    const float start = g.chance.between(0, Turn);
    return g.repeat([&](float index) {
        // The root gives copies equal shares of the area; without it they would crowd in the
        // middle. The half keeps the first off the centre and the last inside the rim: 4 copies
        // lie at 0.35, 0.61, 0.79 and 0.94 of the way out.
        const glm::vec2 at = heading(start + index * GoldenAngle) * std::sqrt((index + 0.5f) / g[0]);
        // The turn is applied first, so a copy spins about its own origin and not about the
        // ellipse's.
        return moved({at.x * g[1], at.y * g[2], 0}) * turned(g.chance.spread(180), Z);
    });
}

struct Modifier {
    std::string_view name;
    Copies (*copies)(const Given&);
};

// Repeats take their count first. "row=3,4" puts copies at x = -4, 0 and 4, but the same numbers
// for "step" at 0, 4 and 8; "fan=3,30" turns them by -75, -45 and -15 degrees.
constexpr std::array Modifiers{
    Modifier{"@", [](const Given& g) { return Copies{moved(g.vector(0))}; }},
    Modifier{"rx", [](const Given& g) { return Copies{turned(g[0], X)}; }},
    Modifier{"ry", [](const Given& g) { return Copies{turned(g[0], Y)}; }},
    Modifier{"rz", [](const Given& g) { return Copies{turned(g[0], Z)}; }},
    Modifier{"s", [](const Given& g) { return Copies{scaled(g.numbers.size() == 1 ? vec3(g[0]) : g.vector(0))}; }},
    Modifier{"R", [](const Given&) { return Copies{turned(-90, Z)}; }},
    Modifier{"LR",
             [](const Given&) {
                 return Copies{Unmoved, turned(-90, Z)};
             }},
    Modifier{"mx",
             [](const Given&) {
                 // Mirroring reverses the winding of the triangles, which a Mesh allows.
                 return Copies{Unmoved, scaled({-1, 1, 1})};
             }},
    Modifier{"my",
             [](const Given&) {
                 return Copies{Unmoved, scaled({1, -1, 1})};
             }},
    Modifier{"quad", corners},
    Modifier{"strew", strewn},
    Modifier{"row",
             [](const Given& g) { return g.repeat([&](float i) { return moved(g.vector(1) * g.fromMiddle(i)); }); }},
    Modifier{"step", [](const Given& g) { return g.repeat([&](float i) { return moved(g.vector(1) * i); }); }},
    Modifier{"ring", [](const Given& g) { return g.repeat([&](float i) { return turned(360 * i / g[0], Z); }); }},
    Modifier{"spin", [](const Given& g) { return g.repeat([&](float i) { return turned(360 * i / g[0], Y); }); }},
    Modifier{"fan",
             [](const Given& g) { return g.repeat([&](float i) { return turned(g.fromMiddle(i) * g[1] - 45, Z); }); }},
};

}  // namespace

void Placements::apply(const std::string& modifier, const Scope& scope, Chance& chance) {
    const bool isMove = modifier.starts_with('@');
    // The "@" has no equals sign; an end of 0 makes the numbers start right behind it.
    const size_t end = isMove ? 0 : modifier.find('=');
    const std::string name = isMove ? "@" : modifier.substr(0, end);
    // Without an equals sign there are no numbers. That case is split off because adding 1 to npos
    // would wrap round to 0 and read the name as a number.
    const Given given{end == std::string::npos ? std::vector<float>() : scope.numbers(modifier.substr(end + 1)),
                      chance};
    // Sets the sides for turned shapes and leaves the copies alone, so its place among the
    // modifiers doesn't matter.
    if (name == "n") {
        sides = static_cast<int>(given[0]);
        return;
    }
    const auto found = std::ranges::find(Modifiers, name, &Modifier::name);
    if (found == Modifiers.end()) throw Mistake("there is no modifier '" + name + "'");
    Copies multiplied;
    // With the new matrix on the left, it acts after the earlier ones: "@5,0,0" and then "rz=90"
    // takes the origin to (0, 5, 0), while the other order leaves it at (5, 0, 0).
    for (const mat4& outer : found->copies(given)) {
        for (const mat4& inner : copies) multiplied.push_back(outer * inner);
    }
    copies = std::move(multiplied);
}

}  // namespace bake::levels
