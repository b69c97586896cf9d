#pragma once

#include <array>
#include <vector>

#include "modelling/Chance.h"

/// Points of the ground are a row and a column, in cells.
namespace bake::levels {

using Line = std::vector<glm::vec2>;

inline const glm::vec2 IslandCentre(45, 45);
/// The box that the camera stays in, in the world.
inline const glm::vec2 ViewLeast(-42, 14), ViewMost(42, 59);

glm::vec2 toWorld(glm::vec2 ground);

/// A piece of land whose whole shore is seen from its centre.
class Landmass {
public:
    /// `squareness` is 2 for a round one, and more the closer it comes to a square of cells.
    Landmass(glm::vec2 centre, float radius, float squareness, Chance& chance);

    /// Pushes the shore out until the square around the centre is land.
    void cover(float halfSide);
    glm::vec2 centre() const { return centre_; }
    /// The point `offset` cells off the shore.
    glm::vec2 shore(float angle, float offset = 0) const;
    /// How far out to sea a point lies; below 0 on land.
    float offshore(glm::vec2 point) const;
    /// From 0 to 1 and back a few times around the shore, differently for each `seed`.
    float swell(float angle, float frequency, int seed) const;
    /// The share of the beach's greatest width that it has at an angle.
    float beachShare(float angle) const;
    /// The closed line `offset(angle)` cells off the shore, with corners about `spacing` cells apart.
    Line outline(float spacing, const auto& offset) const {
        Line line(static_cast<size_t>(Turn * (radius_ + 1) / spacing));
        for (size_t index = 0; index < line.size(); ++index) {
            const float angle = Turn * index / line.size();
            line[index] = shore(angle, offset(angle));
        }
        return line;
    }

private:
    float radiusAt(float angle) const;

    glm::vec2 centre_;
    float radius_;
    glm::vec2 noiseShift_;
    std::array<float, 360> radii_{};
};

/// The shape of a level's land: the island that is played on, its paths, and the islets around it.
struct Island {
    explicit Island(Chance& chance);

    /// Whether things may stand on the cell and the tornado may cross it.
    bool isLand(int row, int col) const;
    float distanceToPath(glm::vec2 point) const;
    /// How far a point lies from the nearest land of any kind.
    float offshore(glm::vec2 point) const;
    /// A random point at least `margin` cells inland.
    glm::vec2 pointInland(float margin, Chance& chance) const;

    Landmass mainland;
    std::vector<Landmass> islets;
    std::vector<Line> paths;
};

}  // namespace bake::levels
