/*
 * Draws two contact sheets from the baked level, using the pictures already in the bundle. The
 * village sheet layers sea, foam, island and objects from the back to the front, after filling the
 * free cells with sample buildings. The kind sheet sets buildings in columns by type and
 * decorations in a row along the bottom. Both work in world units and hand back only the canvas.
 */
#include "bundle/Sheets.h"

#include <algorithm>

#include "bundle/Kinds.h"

namespace bake::levels {
namespace {

using glm::ivec2;
using glm::vec2;
using zephrun::LevelDescription;

constexpr int EachBuilding = 5;

void clear(cairo_t* cr, glm::vec3 colour) {
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_paint(cr);
}

void drawAt(cairo_t* cr, vec2 at, bool flipped, const LevelDescription::Kind& kind, const Bundle& bundle) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Scaling after the move mirrors the object about its own spot and not about the sheet's
    // origin.
    cairo_scale(cr, flipped ? -1 : 1, 1);
    drawWhole(cr, kind, bundle);
    cairo_restore(cr);
}

/// The scenery and a village, from the back to the front.
std::vector<LevelDescription::Scenery> inhabitants(const LevelDescription& level, Cells& free) {
    constexpr int Tries = 3000;
    std::vector<LevelDescription::Scenery> all = level.scenery;
    Chance chance(level.name);
    for (int built = 0, attempt = 0; built < BuildingKinds * EachBuilding && attempt < Tries; ++attempt) {
        // Goes from type 5 down to type 1, five of each: built 0 to 4 gives 5, built 20 to 24
        // gives 1. When the tries run out, the village has fewer.
        const auto& kind = *level.find(BuildingKinds - built / EachBuilding);
        const ivec2 origin(IslandCentre - 1.f + chance.inDisc() * 19.f), size(kind.width, kind.height);
        if (!free.fits(origin, size)) continue;
        // Keeps two cells free round each building, so that the next can't crowd it.
        free.take(origin - 2, size + 4);
        all.push_back({kind.type, origin.x, origin.y});
        ++built;
    }
    // Larger row plus column lies further back, and the width moves the key to the footprint's
    // middle. At row 10, column 12, width 3 gives -25 and is drawn before width 1 with -23.
    std::ranges::stable_sort(
        all, {}, [&](const auto& object) { return -object.row - object.col - level.find(object.type)->width; });
    return all;
}

}  // namespace

Canvas villageSheet(const LevelDescription& level, const Bundle& bundle, Cells free) {
    constexpr float Ppu = 22;
    Sprite sheet = Sprite::blank(ViewLeast, ViewMost, Ppu);
    cairo_t* cr = sheet.canvas.context();
    clear(cr, {level.sea.colour.r, level.sea.colour.g, level.sea.colour.b});
    // Uses every second spot; indices 0, 6 and 12 get a glint, those between a wave.
    for (size_t index = 0; index < level.sea.spots.size(); index += 2) {
        bundle.picture(index % 6 ? level.sea.wave : level.sea.glint)
            .draw(cr, {level.sea.spots[index].x, level.sea.spots[index].y});
    }
    for (const std::string& layer : {level.sea.foam, level.background})
        bundle.picture(layer).draw(cr, toWorld(IslandCentre));
    for (const auto& object : inhabitants(level, free)) {
        drawAt(cr, toWorld(vec2(object.row, object.col)), object.flip, *level.find(object.type), bundle);
    }
    // A member of a local isn't moved by itself on return, hence the explicit move.
    return std::move(sheet.canvas);
}

Canvas kindSheet(const LevelDescription& level, const Bundle& bundle, glm::vec3 ground) {
    constexpr float Ppu = 56, Column = 7, WholeRow = 12, RuinRow = 5.6f, DecorationRow = 0.8f;
    Sprite sheet = Sprite::blank({0, 0}, {Column * BuildingKinds, 21.5f}, Ppu);
    cairo_t* cr = sheet.canvas.context();
    clear(cr, ground);
    float left = 0;
    for (const auto& kind : level.kinds) {
        if (!kind.damagedIcon.empty()) {
            // Type 1 is centred at 3.5 and type 5 at 31.5 of the 35 units. Unequal sides shift the
            // picture: 3 by 2 cells move it 0.4 to the left.
            const float x = Column * (kind.type - 0.5f) - (kind.width - kind.height) * 0.4f;
            bundle.picture(kind.ruinedPicture).draw(cr, {x, RuinRow});
            drawAt(cr, {x, WholeRow}, false, kind, bundle);
            bundle.picture(kind.icon).draw(cr, {Column * (kind.type - 0.85f), WholeRow + 8.3f});
        } else if (!kind.picture.starts_with("world/")) {
            std::vector<std::string> looks{kind.picture};
            looks.insert(looks.end(), kind.stagePictures.begin(), kind.stagePictures.end());
            for (const std::string& look : looks) {
                // A decoration 2 cells wide gets 3.1 units and stands in their middle.
                const float room = 1 + kind.width * 1.05f;
                bundle.picture(look).draw(cr, {left + room / 2, DecorationRow});
                left += room;
            }
        }
    }
    return std::move(sheet.canvas);
}

}  // namespace bake::levels
