/*
 * Paints the island's background and the foam round it, both as pictures centred on the island in
 * world coordinates. Shapes are computed in ground cells from the outlines of the mainland and the
 * islets, then projected, with the beach and water lying the coast's height below the turf. The
 * background is built up from the sea to the turf and its ornaments, each stage covering part of
 * the one before. Random choices come from a Chance made from the place's name and drawn in a
 * fixed order, so moving a step also changes what later steps draw.
 */
#include "island/Background.h"

#include <algorithm>
#include <deque>

#include "island/Brush.h"
#include "island/Ground.h"
#include "rendering/Renderer.h"

namespace bake::levels {
namespace {

using glm::vec2;
using Site = Place::Site;

// In world units; at 44 pixels per unit the background comes to 3344 by 1804 pixels.
const vec2 HalfSize(38, 20.5f);
constexpr float BackgroundPpu = 44;
constexpr float FoamPpu = 20;
/// For what is blurred anyway.
constexpr float HazePpu = 5;
/// Between the corners of a smooth outline, in cells.
constexpr float Fine = 0.2f;
constexpr float ShallowsWidth = 6.5f;

/// A picture of the whole island whose context works in the world's own coordinates.
Sprite blankIsland(float ppu) {
    Sprite sprite = Sprite::blank(-HalfSize, HalfSize, ppu);
    const vec2 centre = toWorld(IslandCentre);
    cairo_translate(sprite.canvas.context(), -centre.x, -centre.y);
    return sprite;
}

// The pointers lead into the island, which must outlive them; paintTop tells the mainland from an
// islet by its address.
std::vector<const Landmass*> allLand(const Island& island) {
    std::vector<const Landmass*> all{&island.mainland};
    for (const Landmass& islet : island.islets) all.push_back(&islet);
    return all;
}

/// The line that lies `offset` cells off the beach, give or take `waviness`.
Line waterLine(const Place& place, const Landmass& land, float offset, float waviness = 0, int seed = 0) {
    // Grows with the land's radius, measured at angle 0: 20 cells give 8, an islet of 2.5 cells
    // gives 1.
    const float frequency = distance(land.shore(0), land.centre()) * 0.4f;
    return land.outline(Fine, [&](float angle) {
        return place.coast.beach * land.beachShare(angle) + offset +
               waviness * (land.swell(angle, frequency, seed) - 0.5f);
    });
}

// Holds the state of one painting run, and paint is meant to be called once. The context, place,
// island and workshop are borrowed and must outlive it.
class Painter {
public:
    Painter(cairo_t* cr, const Place& place, const Island& island, Workshop& workshop)
        : cr_(cr), place_(place), island_(island), workshop_(workshop), lands_(allLand(island)), chance_(place.name) {}

    // The order carries the overlaps: cliffs cover the inner beach, and turf covers the cliffs'
    // upper edge. The mainland's top must precede the ground ornaments, because it fills
    // clearings_, which trySpot reads. The border is faded last, so that it thins out everything.
    void paint() {
        paintShallows();
        paintBeaches();
        paintOrnaments(Site::Water);
        for (const Landmass* land : lands_) paintCliff(*land);
        paintOrnaments(Site::Beach);
        for (const Landmass* land : lands_) paintTop(*land);
        paintOrnaments(Site::Ground);
        paintOrnaments(Site::Islet);
        fadeBorder();
    }

private:
    // Gathers the outlines of all lands before the caller fills, so that one fill serves them
    // together.
    Brush& coasts(Brush& brush, float offset, float waviness = 0, int seed = 0) const {
        for (const Landmass* land : lands_) brush.polygon(waterLine(place_, *land, offset, waviness, seed));
        return brush;
    }

    /// Paints small and enlarges the result, which is quick and soft.
    void paintHazily(const auto& paint) const {
        const Sprite haze = blankIsland(HazePpu);
        paint(haze.canvas.context());
        haze.draw(cr_, toWorld(IslandCentre));
    }

    void paintShallows() const {
        paintHazily([&](cairo_t* cr) {
            Brush brush(cr, place_.coast.height);
            // About 25 faint layers shrink from 5.2 cells off the beach towards it. Where all of
            // them overlap, they add up to about 68 percent cover, so the colour deepens
            // gradually.
            for (float left = 1; left > 0; left -= 0.04f)
                coasts(brush, ShallowsWidth * left * 0.8f)
                    .fill(mix(place_.sea.shallow, place_.sea.deep, left * 0.6f), 0.045f);
        });
        // Sharper bands over the haze, narrower and denser towards the beach. Different seeds keep
        // their wavy edges from running parallel.
        Brush brush(cr_, place_.coast.height);
        coasts(brush, 2.6f, 1.6f, 3).fill(place_.sea.shallow, 0.22f);
        coasts(brush, 1.3f, 0.9f, 4).fill(place_.sea.shallow, 0.5f);
        coasts(brush, 0.36f, 0.5f, 5).fill(place_.sea.foam, 0.92f);
    }

    /// Shallows that reach the picture's border must not end in a straight line.
    void fadeBorder() const {
        const vec2 centre = toWorld(IslandCentre), least = centre - HalfSize, most = centre + HalfSize;
        Brush brush(cr_);
        // This operator removes what is already there in proportion to the stroke's alpha. It
        // stays set on the context, so anything painted afterwards would erase too.
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
        // Half of each stroke falls inside the picture. The first, 0.2 wide at full alpha, clears
        // the outermost 0.1; wider ones are weaker, and the last reaches about 1.2 units in.
        for (float width = 0.2f; width < 2.5f; width += 0.2f) {
            cairo_rectangle(cr_, least.x, least.y, most.x - least.x, most.y - least.y);
            brush.stroke(White, width, 0.2f / width);
        }
    }

    void paintBeaches() {
        const Colour sand = place_.coast.sand;
        Brush brush(cr_, place_.coast.height);
        coasts(brush, 0).fill(toned(sand, -0.25f));
        coasts(brush, -0.4f, 0.4f, 6).fill(sand);
        for (int grain = 0; grain < 500; ++grain) {
            // The beach's width varies with the angle; leaving out its last 0.4 cells keeps the
            // grains off the darker outer rim.
            const float angle = chance_.spread(Pi), width = place_.coast.beach * island_.mainland.beachShare(angle);
            const vec2 at = island_.mainland.shore(angle, chance_.between(0, 1) * (width - 0.4f));
            brush.disc(at, 0.07f).fill(toned(sand, grain % 2 ? 0.6f : -0.3f));
        }
        // Darkens the sand up to 0.6 cells from the shore, at the cliff's foot; the cliff and turf
        // hide the rest.
        for (const Landmass* land : lands_) brush.polygon(land->outline(Fine, [](float) { return 0.6f; }));
        brush.fill(toned(sand, -1.2f), 0.2f);
    }

    /// Columns of blocks from the back to the front, each lit as it faces.
    void paintCliff(const Landmass& land) {
        const Line rim = land.outline(0.85f, [&](float) { return chance_.between(-0.05f, 0.3f); });
        const auto& layers = place_.coast.layers;
        std::vector<Line> edges;
        for (const vec2 corner : rim) {
            Line& edge = edges.emplace_back();
            // One point more than there are layers. The modulo is zero for the first and last, so
            // the top and foot stay level and only the seams between layers are jittered.
            for (size_t layer = 0; layer <= layers.size(); ++layer) {
                const float down = (layer + (layer % layers.size() ? chance_.spread(0.22f) : 0)) / layers.size();
                // The foot stands about 0.2 cells further out than the top.
                const vec2 out = normalize(corner - land.centre()) * (down * 0.2f + chance_.spread(0.05f));
                edge.push_back(toWorld(corner + out) - vec2(0, down * place_.coast.height));
            }
        }
        // Neighbours share an edge, so no gaps open between them, and the modulo joins the last
        // column to the first.
        std::vector<std::pair<Line, Line>> columns;
        for (size_t index = 0; index < edges.size(); ++index)
            columns.emplace_back(edges[index], edges[(index + 1) % edges.size()]);
        std::ranges::stable_sort(columns, {},
                                 [](const auto& column) { return -column.first[0].y - column.second[0].y; });
        for (const auto& [left, right] : columns) paintColumn(left, right);
    }

    void paintColumn(const Line& left, const Line& right) {
        // Dividing by the half cell undoes the flattening of the view, so the direction measures
        // how the face is turned. Its y of 1 gives a tone of about -0.62, and -1 gives about 0.22.
        const vec2 along = normalize((right[0] - left[0]) / HalfCell);
        Brush brush(cr_);
        for (size_t layer = 0; layer + 1 < left.size(); ++layer) {
            const Line block{left[layer], right[layer], right[layer + 1], left[layer + 1]};
            const Colour colour = toned(place_.coast.layers[layer], -0.2f - 0.42f * along.y + chance_.spread(0.1f));
            brush.polygon(block).fill(colour);
            brush.polygon(block).stroke(toned(colour, -0.45f), 0.04f);
            // A highlight just below the block's top edge, drawn in by 14 percent towards the
            // opposite corners.
            brush.line({mix(block[0], block[2], 0.14f), mix(block[1], block[3], 0.14f)})
                .stroke(toned(colour, 0.4f), 0.045f, 0.7f);
        }
    }

    /// The turf hangs over the cliff in scallops.
    void paintTop(const Landmass& land) {
        const Line edge = land.outline(Fine, [](float) { return 0.2f; });
        const Line scallops = land.outline(0.45f, [](float) { return 0.06f; });
        // The deepest goes first, so each later one leaves a rim of it showing: a faint shadow,
        // then dark turf, then lighter turf. The overhang stops growing at a coast height of 1.1,
        // where it is 0.33.
        for (const auto& [depth, tone, alpha] :
             {std::tuple(0.3f, -2.f, 0.3f), std::tuple(0.19f, -0.9f, 1.f), std::tuple(0.13f, -0.42f, 1.f)}) {
            Brush brush(cr_, depth * std::min(place_.coast.height, 1.1f));
            // The shift comes from the position and not from chance_, so a scallop sits at the
            // same place in all three passes.
            for (const vec2 at : scallops)
                brush.disc(at - hashed(at * 9.f) * 0.13f, 0.32f).fill(toned(place_.ground, tone), alpha);
        }
        Brush(cr_, 0).polygon(edge).fill(place_.ground);
        if (&land == &island_.mainland)
            paintMainland(edge);
        else
            Brush(cr_, 0).blot(land.centre(), 1.7f, chance_).fill(toned(place_.ground, -0.3f), 0.5f);
        Brush(cr_, 0).polygon(edge).stroke(toned(place_.ground, 0.5f), 0.16f, 0.8f);
    }

    /// Painted apart and cut to the shore once, since clipping every stroke to it is slow.
    void paintMainland(const Line& edge) {
        cairo_push_group(cr_);
        paintHazily([&](cairo_t* cr) {
            Brush brush(cr, 0);
            // Nine strokes centred on the shore overlap most at the edge, where they add up to
            // about 34 percent, and fade out inland.
            for (float width = 9; width > 0; --width)
                brush.polygon(edge).stroke(toned(place_.ground, -0.6f), width, 0.045f);
            for (int cloud = 0; cloud < 36; ++cloud) {
                const vec2 at = island_.pointInland(2, chance_);
                brush.haze(at, chance_.between(4, 9), toned(place_.ground, cloud % 3 ? 0.7f : -0.5f), 0.33f);
            }
        });
        clearings_ = paintGround(cr_, place_, island_, chance_);
        // The group becomes the source, and the polygon only lays the path for the fill. Setting a
        // colour in between would replace the group.
        cairo_pop_group_to_source(cr_);
        Brush(cr_, 0).polygon(edge);
        cairo_fill(cr_);
    }

    /// A point of the ground plane, or none when this try found no good one.
    std::optional<vec2> trySpot(Site site) {
        // The counter runs on across ornaments, so the next kind carries on at the next islet and
        // doesn't start again at the first.
        if (site == Site::Islet) return island_.islets[isletsUsed_++ % island_.islets.size()].centre();
        if (site == Site::Ground) {
            const vec2 at = island_.pointInland(0.4f, chance_);
            const bool trodden = island_.distanceToPath(at) < 0.9f || clearings_.reach(at);
            return trodden ? std::nullopt : std::optional(at);
        }
        // Around 1.25 pi the shore faces the viewer. Beach ornaments stay within 0.52 pi of it on
        // either side, while those in the water may lie anywhere round the island.
        const Landmass& land = island_.mainland;
        // Behind the island the beach is hidden.
        const float angle = Pi * 1.25f + chance_.spread(site == Site::Beach ? Pi * 0.52f : Pi);
        const float beach = place_.coast.beach * land.beachShare(angle);
        if (site == Site::Beach) return land.shore(angle, 0.6f + chance_.between(0, 0.7f) * beach);
        const vec2 at = land.shore(angle, beach + chance_.between(2, 7));
        const bool framed = all(lessThan(abs(toWorld(at) - toWorld(IslandCentre)), HalfSize - 3.5f));
        const bool apart = std::ranges::all_of(afloat_, [&](vec2 other) { return distance(at, other) > 3.5f; });
        // Only an accepted spot is added to afloat_, so rejected tries don't push later ones away.
        return framed && apart && island_.offshore(at) > 3.5f ? std::optional(afloat_.emplace_back(at)) : std::nullopt;
    }

    void paintOrnaments(Site site) {
        constexpr int Variants = 3, Tries = 30;
        // What lies on the ground is outlined faintly, or it would look like something to pick up.
        const Shot shot{.ppu = BackgroundPpu,
                        .cover = place_.cover,
                        .coverage = place_.coverage,
                        .outlineTone = site == Site::Ground ? -0.15f : -1.1f};
        // The stamps keep pointers to these sprites. A deque leaves its elements in place when it
        // grows at the end, where a vector could move them.
        std::deque<Sprite> sprites;
        std::vector<std::pair<vec2, const Sprite*>> stamps;
        for (const Place::Ornament& ornament : place_.ornaments) {
            if (ornament.site != site) continue;
            const size_t first = sprites.size();
            // Thirty tries per wanted piece are shared by the whole count: 4 pieces have 120
            // between them, and fewer are placed when those run out.
            for (int placed = 0, tries = ornament.count * Tries; placed < ornament.count && tries > 0; --tries) {
                const auto spot = trySpot(site);
                if (!spot) continue;
                // Only the first three pieces are rendered; the fourth reuses the first sprite,
                // the fifth the second, and so on.
                if (placed < Variants) sprites.push_back(render(workshop_.build(ornament.part, placed), shot));
                stamps.emplace_back(*spot, &sprites[first + placed++ % Variants]);
            }
        }
        std::ranges::stable_sort(stamps, {}, [](const auto& stamp) { return -toWorld(stamp.first).y; });
        // Beach and water lie below the ground plane, so their sprites are drawn lower by the
        // coast's height.
        const float depth = site == Site::Beach || site == Site::Water ? place_.coast.height : 0;
        for (const auto& [at, sprite] : stamps) {
            if (site == Site::Water)
                Brush(cr_, depth).blot(at, sprite->most().x * 0.85f, chance_).stroke(place_.sea.foam, 0.12f, 0.5f);
            // On whole pixels, so that it stays sharp.
            const vec2 centre = toWorld(IslandCentre);
            sprite->draw(cr_, centre + round((toWorld(at) - centre - vec2(0, depth)) * BackgroundPpu) / BackgroundPpu);
        }
    }

    cairo_t* cr_;
    const Place& place_;
    const Island& island_;
    Workshop& workshop_;
    std::vector<const Landmass*> lands_;
    Chance chance_;
    size_t isletsUsed_ = 0;
    Line afloat_;
    Clearings clearings_;
};

}  // namespace

// The painter draws straight into the sprite's context and is gone before the sprite is returned.
Sprite paintBackground(const Place& place, const Island& island, Workshop& workshop) {
    Sprite background = blankIsland(BackgroundPpu);
    Painter(background.canvas.context(), place, island, workshop).paint();
    return background;
}

Sprite paintFoam(const Place& place, const Island& island) {
    Sprite foam = blankIsland(FoamPpu);
    Brush brush(foam.canvas.context(), place.coast.height);
    Chance chance(place.name);
    for (const Landmass* land : allLand(island)) {
        for (const int ring : {1, 2}) {
            // The rings lie about 1.45 and 2.6 cells off the beach, each with its own seed.
            const Line line = waterLine(place, *land, 0.3f + 1.15f * ring, 0.9f, 6 + ring);
            if (place.sea.starry) {
                for (size_t at = 0; at < line.size(); at += 2 + chance.below(5 * ring))
                    brush.disc(line[at] + chance.inDisc() * 0.7f, chance.between(0.05f, 0.13f)).fill(place.sea.foam);
                continue;
            }
            // Dashes have 5 points or more and are shorter, thinner and wider apart on the outer
            // ring. The end is clamped to the line, so none wraps past its start.
            for (size_t from = 0; from + 2 < line.size(); from += 3 + chance.below(8 * ring)) {
                const size_t to = std::min(from + 5 + chance.below(26 / ring), line.size());
                brush.line({line.begin() + from, line.begin() + to}).stroke(place.sea.foam, 0.26f / ring + 0.05f);
                // The loop's step then adds the gap, counted from the dash's end.
                from = to;
            }
        }
    }
    return foam;
}

}  // namespace bake::levels
