/*
 * Turns a whole model into a ruin. Random probes of its surface show its height and direction,
 * from which a fracture is laid through it; solids are then kept, marked as broken or dropped, and
 * what no longer has support goes as well. Beams and rubble come last, with places and materials
 * taken from probes near or above the fracture. Meshes are not cut here: the ruin carries the
 * fracture along with the marks. The first solid is special throughout, as it is never probed or
 * dropped and holds up the rest.
 */
#include "modelling/Wreck.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "modelling/Shapes.h"

namespace bake::levels {
namespace {

using glm::vec2;
using glm::vec3;

/// The surface that one probe stands for, in square units.
constexpr float AreaPerProbe = 3;
/// Anything smaller, such as a window's bar, goes or stays as a whole.
constexpr float SmallSolid = 5;
// Both of these are areas of the footprint for one piece of debris.
constexpr float AreaPerRubble = 38;
constexpr float AreaPerBeam = 300;
const Material Charcoal{{0.45f, 0.29f, 0.2f}};
const Material DeadGlass{{0.16f, 0.15f, 0.22f}};

/// A random point of the model's surface.
struct Probe {
    vec3 position;
    // Points into the probed model, whose solids must stay in place while the probe is used.
    const Material* material;
};

// Spreads probes evenly by area, so large faces count for more than small ones.
std::vector<Probe> probe(const Model& model, Chance& chance) {
    std::vector<Probe> probes;
    for (size_t index = 1; index < model.solids.size(); ++index) {
        const Mesh& mesh = model.solids[index].mesh;
        for (size_t at = 0; at < mesh.size(); at += 3) {
            const vec3 corner = mesh[at].position, u = mesh[at + 1].position - corner,
                       v = mesh[at + 2].position - corner;
            // The fraction that remains is settled by chance: an area of 7.5 gives 2.5, so two
            // probes are certain and a third comes half the time. Small triangles thus get their
            // fair share.
            for (float left = length(cross(u, v)) / 2 / AreaPerProbe; left > chance.between(0, 1); --left) {
                vec2 share{chance.between(0, 1), chance.between(0, 1)};
                // The two shares cover a parallelogram, and this folds its far half back onto the
                // triangle: (0.8, 0.6) becomes (0.2, 0.4).
                if (share.x + share.y > 1) share = 1.f - share;
                probes.push_back({corner + u * share.x + v * share.y, &model.solids[index].material});
            }
        }
    }
    return probes;
}

/// The value that the given share of the probes lies below.
float quantile(const std::vector<Probe>& probes, vec3 axis, float share) {
    std::vector<float> values;
    for (const Probe& probe : probes) values.push_back(dot(probe.position, axis));
    std::ranges::sort(values);
    // Rounds down: of 9 values, a share of 0.25 takes the one at index 2. There must be at least
    // one probe, or size() - 1 would wrap round.
    return values[static_cast<size_t>((values.size() - 1) * share)];
}

/// Falls along the ridge, and leaves enough of the roof that the building is still known by it.
Fracture fractureOf(const std::vector<Probe>& probes, float force, bool gutted) {
    // Leaving out the highest twentieth keeps a thin spire from setting the height.
    const float top = quantile(probes, {0, 0, 1}, 0.95f);
    std::vector<Probe> upper;
    std::ranges::copy_if(probes, std::back_inserter(upper), [&](const Probe& p) { return p.position.z > top * 0.4f; });
    // How far the upper part stretches along an axis, without the outer tenth at either end.
    const auto reach = [&](vec3 axis) { return quantile(upper, axis, 0.9f) - quantile(upper, axis, 0.1f); };
    // The longer side of the upper part decides the direction, and y must win by a tenth. Both
    // choices are unit vectors a little off the axis, so the break does not run square to the
    // walls.
    const vec3 down = reach({0, 1, 0}) > reach({1, 0, 0}) * 1.1f ? vec3(0.28f, 0.96f, 0) : vec3(0.96f, 0.28f, 0);
    const float from = quantile(upper, down, 0.25f), to = quantile(upper, down, 0.88f);
    // With a top of 20 and full force, a gutted building gets 20 as high and 6.8 as low, and
    // another gets 13 and 6.8. At half force the latter gets 18 and 13.4.
    return {.high = top * (gutted ? 1 : 1.15f - 0.5f * force),
            .low = top * (1 - 0.66f * force),
            .middle = vec2(down) * (from + to) / 2.f,
            .fall = vec2(down) / std::max(to - from, 1.f),
            .gutted = gutted};
}

// Positive for what is lost, negative for what stays.
float above(const Fracture& fracture, vec3 point) {
    return point.z - fracture.heightAt(point);
}

// Keeps the nearest twelfth and one more, so 120 probes leave 11. The copy is needed because
// sorting changes the order.
std::vector<Probe> alongFracture(std::vector<Probe> probes, const Fracture& fracture) {
    std::ranges::stable_sort(probes, {}, [&](const Probe& probe) { return std::abs(above(fracture, probe.position)); });
    probes.resize(probes.size() / 12 + 1);
    return probes;
}

/// Around what the fracture leaves of a solid.
Bounds remainsOf(const Solid& solid, const Fracture& fracture) {
    Bounds bounds;
    for (size_t at = 0; at < solid.mesh.size(); ++at) {
        // Walks the three edges of each triangle; the third corner leads back to the first.
        const vec3 from = solid.mesh[at].position, to = solid.mesh[at % 3 == 2 ? at - 2 : at + 1].position;
        // Tests a point about every unit, as an edge may cross the fracture between its corners. A
        // length of 4 is tested at 0, 0.25, 0.5 and 0.75, and the far end is the next edge's
        // start.
        for (float along = 0, step = 1 / std::max(distance(from, to), 1.f); along < 1; along += step) {
            if (above(fracture, mix(from, to, along)) < 0) bounds.add(mix(from, to, along));
        }
    }
    return bounds;
}

/// Takes away what hangs in the air now that its support is gone.
void dropUnsupported(Model& ruin) {
    constexpr float Slack = 0.3f;
    std::vector<Bounds> bounds;
    for (const Solid& solid : ruin.solids) bounds.push_back(remainsOf(solid, *ruin.fracture));
    std::vector<bool> held(bounds.size());
    // Support spreads from the first solid through all that touch, directly or over others. The
    // test uses boxes around the remains, with Slack for small gaps.
    held[0] = true;
    for (std::vector<size_t> open{0}; !open.empty();) {
        const Bounds support = bounds[open.back()];
        open.pop_back();
        for (size_t index = 0; index < bounds.size(); ++index) {
            // Skipping what is already held means that each solid is opened once, which ends the
            // loop.
            if (held[index] || !bounds[index].touches(support, Slack)) continue;
            held[index] = true;
            open.push_back(index);
        }
    }
    std::vector<Solid> standing;
    // Keeps the order, so the first solid stays the first.
    for (size_t index = 0; index < held.size(); ++index) {
        if (held[index]) standing.push_back(std::move(ruin.solids[index]));
    }
    ruin.solids = std::move(standing);
}

void addRemains(Model& ruin, Solid solid) {
    const Bounds bounds = Bounds::of(solid.mesh);
    // Measured along the diagonal of its box. A solid of 3 by 4 by 1 has 5.1 and is marked as
    // broken, whatever its height.
    solid.broken = length(bounds.size()) > SmallSolid;
    // A small solid stays only if its middle lies at least one unit below the fracture.
    if (!solid.broken && above(*ruin.fracture, bounds.least + bounds.size() / 2.f) > -1) return;
    const Finish finish = solid.material.pattern->finish;
    // Panes and lights go dark, since nothing shines in a ruin.
    if (finish == Finish::Glass || finish == Finish::Glow) solid.material = DeadGlass;
    ruin.solids.push_back(std::move(solid));
}

// The tilt acts first, about the solid's own origin, then the turn about the upright axis, and
// last the move.
glm::mat4 tumbled(vec3 at, float tilt, Chance& chance) {
    const glm::mat4 turned = rotate(translate(glm::mat4(1), at), chance.spread(Pi), vec3(0, 0, 1));
    return rotate(turned, chance.spread(tilt), vec3(1, 0.4f, 0));
}

void addBeam(Model& ruin, vec3 at, vec2 footprint, Chance& chance) {
    constexpr float Longest = 22;
    // The beam reaches a little above the probe it is drawn for, up to the longest length. Its
    // foot is pulled towards the middle and kept within a third of the footprint: 10 either way if
    // that is 30 wide.
    const vec3 size(1.2f, 1.2f, std::min(at.z + chance.between(1, 5), Longest)),
        foot(clamp(vec2(at) * 0.8f, -footprint / 3.f, footprint / 3.f), 0);
    ruin.solids.push_back({Charcoal, transformed(shapes::taper(size, size), tumbled(foot, 0.3f, chance))});
}

/// A broken sheet with a few lumps around it.
void addRubble(Model& ruin, vec2 at, Material material, Chance& chance) {
    // A glowing material would light up the rubble.
    if (material.pattern->finish == Finish::Glow) material = Charcoal;
    const vec3 size{chance.between(2, 5.5f), chance.between(1.5f, 4), 0.8f};
    ruin.solids.push_back({material, transformed(shapes::taper(size, size), tumbled(vec3(at, 1.6f), 0.7f, chance))});
    const Material dusty{mix(material.colour, Colour(0.55f, 0.5f, 0.48f), 0.45f)};
    for (int lump = 0; lump < 2; ++lump) {
        const glm::mat4 place = tumbled(vec3(at + chance.inDisc() * 2.6f, 1.2f), 1, chance);
        ruin.solids.push_back({dusty, transformed(shapes::lump(chance.between(0.8f, 1.9f), true, chance), place)});
    }
}

Model broken(Model whole, vec2 footprint, float force, bool gutted) {
    // Must come before probing, because erasing moves the solids that probes point at.
    std::erase_if(whole.solids, [](const Solid& solid) { return solid.fleeting; });
    // The fixed seed gives the same building the same ruin each time. Another draw added in
    // between changes all that follow.
    Chance chance("wreck");
    const std::vector<Probe> probes = probe(whole, chance);
    Model ruin{.solids = {whole.solids.front()}, .fracture = fractureOf(probes, force, gutted), .onPlot = whole.onPlot};
    for (size_t index = 1; index < whole.solids.size(); ++index) addRemains(ruin, whole.solids[index]);
    // Comes before the debris, which lies loose and must not be tested or hold anything up.
    dropUnsupported(ruin);

    const float area = footprint.x * footprint.y;
    std::vector<Probe> lost = alongFracture(probes, *ruin.fracture);
    // A footprint of 40 by 30 gives 4 beams. They are drawn before the other lost probes join, so
    // they stand near the fracture.
    for (float beam = 0; gutted && beam < area / AreaPerBeam; ++beam)
        addBeam(ruin, chance.among(lost).position, footprint, chance);

    // From here on the probes above the fracture count too, so rubble takes its materials from
    // what fell.
    std::ranges::copy_if(probes, std::back_inserter(lost),
                         [&](const Probe& p) { return above(*ruin.fracture, p.position) > 0; });
    // The same 40 by 30 gives 32 heaps at full force and 16 at half.
    for (float heap = 0; heap < area / AreaPerRubble * force; ++heap) {
        // Most of it falls on the two sides that are seen.
        vec2 at{chance.spread(1), chance.spread(1)};
        // Side 0 moves the heap to the outer edge in x and side 1 in y; otherwise it stays where
        // it was drawn.
        if (const int side = chance.below(3); side < 2) at[side] = chance.between(0.65f, 1);
        // Heaps keep 3 units from the edge of the footprint: at 20 wide, the furthest lies 7 from
        // the middle.
        addRubble(ruin, at * (footprint / 2.f - 3.f), *chance.among(lost).material, chance);
    }
    return ruin;
}

}  // namespace

// Full force, with the beams that only a gutted building gets.
Model ruined(const Model& building, vec2 footprint) {
    return broken(building, footprint, 1, true);
}

Model crumbled(const Model& monument, vec2 footprint, float force) {
    return broken(monument, footprint, force, false);
}

// Keeps the first solid and a share of the rest in the order they were built: of 11, a share of
// 0.5 leaves 6. The model must have a solid, and the share must lie between 0 and 1.
Model stripped(Model model, float share) {
    model.solids.resize(1 + static_cast<size_t>((model.solids.size() - 1) * share));
    return model;
}

// Spreads the fires out by drawing five candidates for each and taking the one furthest from those
// already placed. The fracture must belong to this same model, as the places are points of its
// surface near the break.
std::vector<vec3> firePlaces(const Model& whole, const Fracture& fracture, Chance& chance) {
    constexpr size_t Fires = 3, Tries = 5;
    const std::vector<Probe> edge = alongFracture(probe(whole, chance), fracture);
    std::vector<vec3> places;
    const auto clearance = [&](vec3 point) {
        // For the first fire all candidates tie at this value, and the first one drawn wins.
        float nearest = 1e9f;
        for (const vec3 other : places) nearest = std::min(nearest, distance(point, other));
        return nearest;
    };
    while (places.size() < Fires) {
        std::vector<vec3> tried(Tries);
        std::ranges::generate(tried, [&] { return chance.among(edge).position; });
        places.push_back(std::ranges::max(tried, {}, clearance));
    }
    return places;
}

}  // namespace bake::levels
