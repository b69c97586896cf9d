/*
 * Bakes the kinds of object that a level can hold: it renders their pictures into the bundle and
 * returns their figures as JSON. For a building or decoration, KindBaker builds the model, settles
 * the footprint, and then renders, because each picture's pivot depends on the footprint. Pictures
 * go into the bundle first and are read back by full name to measure them or to compose icons. The
 * two boxes skip rendering and only name existing pictures. The tuning source supplies health and
 * similar figures for all of them.
 */
#include "bundle/Kinds.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "island/Island.h"
#include "modelling/Wreck.h"
#include "rendering/Renderer.h"

namespace bake::levels {
namespace {

using glm::vec2;
using glm::vec3;
using platform::Json;
using Kind = zephrun::LevelDescription::Kind;

// Types are numbers shared with TypeNames: 0 is the treasure box, buildings count from 1 to
// BuildingKinds, and decorations lie between those and PowerType.
constexpr int TreasureType = 0, PowerType = 22, BoxCells = 2;
constexpr float IconPixels = 224, IconUnits = 2;
constexpr int FireSets = 3;

/// The decorations that can take damage in stages, and the share of the model that each stage leaves or wrecks.
struct Staging {
    std::string_view type;
    /// A monument crumbles and stays; a plant is stripped and then torn out.
    bool monument;
    // Each entry gives one picture, in this order, and the last one also becomes the kind's
    // basePicture.
    std::vector<float> stages;
};
// A decoration marked as staged must have its type here, or addStages fails.
const std::array Stagings{Staging{"BT1", false, {0.75f, 0.5f, 0.26f}}, Staging{"BB2", false, {0.3f}},
                          Staging{"BFL1", true, {0.5f, 0.85f, 1.2f}}};

// Solids carry their position in the mesh, wings in a matrix. The lift is multiplied from the
// left, so that it acts along the model's z and not along the wing's own axes.
void raise(Model& model, float height) {
    const glm::mat4 lift = translate(glm::mat4(1), vec3(0, 0, height));
    for (Solid& solid : model.solids) solid.mesh = transformed(std::move(solid.mesh), lift);
    for (Wing& wing : model.wings) wing.placement = lift * wing.placement;
}

/// The corners of what is drawn solidly, around the pivot in world units.
std::pair<vec2, vec2> solidFrame(const Sprite& sprite) {
    // Alpha is the top byte of the word, so comparing the whole word tests for alpha of at least
    // 128, whatever the colour.
    constexpr uint32_t HalfOpaque = 0x80000000;
    cairo_surface_flush(sprite.canvas.surface());
    const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sprite.canvas.surface()));
    // These start the wrong way round, so that the first solid pixel sets both. A picture without
    // one returns least above most.
    vec2 least(1e9f), most(-1e9f);
    for (int y = 0; y < sprite.canvas.height(); ++y) {
        for (int x = 0; x < sprite.canvas.width(); ++x) {
            if (*pixel++ < HalfOpaque) continue;
            // Rows count downwards but world units upwards, hence the swapped subtraction: with
            // the pivot at row 120 and 50 pixels per unit, row 20 lies (120 - 20) / 50 = 2 units
            // up.
            const vec2 at = vec2(x - sprite.pivot.x, sprite.pivot.y - y) / sprite.ppu;
            least = min(least, at), most = max(most, at);
        }
    }
    return {least, most};
}

/// A square picture of the frame, filled by `draw`.
Sprite icon(std::pair<vec2, vec2> frame, const auto& draw) {
    constexpr float Filled = 0.96f;
    const vec2 size = frame.second - frame.first, middle = (frame.first + frame.second) / 2.f;
    // The longer side fills 96% of the icon: a frame of 4 by 3 units gets 2 * 0.96 / 4 = 0.48 and
    // comes out 1.92 by 1.44.
    const float scale = IconUnits * Filled / std::max(size.x, size.y);
    Sprite picture = Sprite::blank(vec2(-IconUnits / 2), vec2(IconUnits / 2), IconPixels / IconUnits);
    cairo_scale(picture.canvas.context(), scale, scale);
    // Cairo applies the latest transform first, so this shift is in the frame's own units and
    // brings its middle to the origin before the scaling.
    cairo_translate(picture.canvas.context(), -middle.x, -middle.y);
    draw(picture.canvas.context());
    return picture;
}

/// The ellipse that a circle in the wing's plane becomes on screen.
void layIntoPlane(zephrun::LevelDescription::Wing& wing, const glm::mat4& placement) {
    // Where the x and z axes of the wing's plane land on screen; together they are the columns of
    // a 2 by 2 matrix.
    const vec2 across = IsometricView * vec3(placement[0]) * UnitsPerCell,
               up = IsometricView * vec3(placement[2]) * UnitsPerCell;
    // Splits that matrix into a part that turns and a part that mirrors. Their lengths add up
    // along the ellipse's long axis and subtract along the short one. For across (1, 0) and up (0,
    // 0.5) they are (0.75, 0) and (0.25, 0), which gives a squash of 1 by 0.5.
    const vec2 turning = vec2(across.x + up.y, across.y - up.x) / 2.f,
               mirroring = vec2(across.x - up.y, across.y + up.x) / 2.f;
    wing.squash = {length(turning) + length(mirroring), length(turning) - length(mirroring)};
    // The long axis lies halfway between the angles of the two parts. The turn within the wing's
    // own plane is left out, as it does not change a circle's outline.
    wing.tilt = glm::degrees(std::atan2(turning.y, turning.x) + std::atan2(mirroring.y, mirroring.x)) / 2;
}

Json toJson(zephrun::LevelDescription::Point point) {
    // Needs the qualified name, because the overloads in this inner namespace hide the one for
    // vec2.
    return levels::toJson(vec2(point.x, point.y));
}

Json toJson(const Kind& kind) {
    Json json = Json::object({{"type", kind.type},
                              {"width", kind.width},
                              {"height", kind.height},
                              {"maxHealth", kind.maxHealth},
                              {"reviveHealthPerSecond", kind.reviveHealthPerSecond},
                              {"tornadoHealthIncreaser", kind.tornadoHealthIncreaser},
                              {"isDestroyable", kind.isDestroyable},
                              {"DoesnotDestroy", kind.DoesnotDestroy},
                              {"top", std::round(kind.top * 100.0) / 100},
                              {"wingSpeed", kind.wingSpeed}});
    for (const auto& [key, name] : {std::pair("picture", kind.picture),
                                    {"ruinedPicture", kind.ruinedPicture},
                                    {"basePicture", kind.basePicture},
                                    {"icon", kind.icon},
                                    {"damagedIcon", kind.damagedIcon}}) {
        // Leaves out pictures that the kind does not have, such as the ruin of a decoration.
        if (!name.empty()) json.set(key, name);
    }
    Json stages = Json::array(), wings = Json::array(), fires = Json::array();
    for (const std::string& stage : kind.stagePictures) stages.push(stage);
    for (const auto& wing : kind.wings) {
        wings.push(Json::object({{"picture", wing.picture},
                                 {"position", toJson(wing.position)},
                                 {"squash", toJson(wing.squash)},
                                 {"tilt", std::round(wing.tilt * 10.0) / 10}}));
    }
    // Reads exactly three points, so each set must hold at least that many.
    for (const auto& set : kind.firePositions)
        fires.push(Json::array({toJson(set[0]), toJson(set[1]), toJson(set[2])}));
    return json.set("stagePictures", stages).set("wings", wings).set("firePositions", fires);
}

Kind tuned(int type, const Source& figures) {
    // Health and feeds are required below, while revive may be absent and then counts as 0.
    figures.allow({"health", "revive", "feeds"});
    return {.type = type,
            .maxHealth = static_cast<float>(figures["health"].number()),
            .reviveHealthPerSecond = static_cast<float>(figures.number("revive", 0)),
            .tornadoHealthIncreaser = static_cast<float>(figures["feeds"].number())};
}

/// The boxes look the same everywhere, so their pictures are the game's own.
Kind box(Kind kind, const std::string& name, const std::vector<std::string>& stages) {
    kind.width = kind.height = BoxCells;
    // These names have no level prefix and are not in the bundle, so Bundle::picture would throw
    // for them.
    kind.picture = kind.icon = "world/" + name + "-closed";
    for (const std::string& stage : stages) kind.stagePictures.push_back("world/" + name + "-" + stage);
    // The treasure box ends as its last stage, so stages must not be empty for it.
    if (kind.type == TreasureType) kind.ruinedPicture = kind.stagePictures.back();
    kind.top = 2.2f;
    return kind;
}

// Makes one kind at a time from a model. It keeps references to the tuning, the workshop and the
// bundle, which must outlive it. Width and height have to be set before any call that uses
// footprint, middle, onScreen or the add that takes a model.
class KindBaker {
public:
    KindBaker(const Source& tuning, const Place& place, Workshop& workshop, Bundle& bundle)
        : tuning_(tuning),
          shot_{.cover = place.cover, .coverage = place.coverage},
          workshop_(workshop),
          bundle_(bundle) {}

    /// Its first solid is its plot, which gives the footprint.
    Kind building(int type, const Source& part) {
        const std::string name(TypeNames[type]);
        Model model = build(part);
        const Bounds plot = Bounds::of(model.solids.front().mesh);
        // Brings the plot's lowest point to height 0: a plot that starts at -0.3 lifts the whole
        // model by 0.3.
        raise(model, -plot.least.z);
        model.onPlot = true;
        Kind kind = tuned(type, tuning_[name]);
        // Width counts along the model's y and height along its x. A part of a cell takes up the
        // whole cell, so 2.4 cells become 3.
        kind.width = static_cast<int>(std::ceil(plot.size().y / UnitsPerCell));
        kind.height = static_cast<int>(std::ceil(plot.size().x / UnitsPerCell));

        const Model ruin = ruined(model, footprint(kind));
        kind.picture = add(kind, "", model);
        kind.ruinedPicture = add(kind, "-ruined", ruin);
        // Wings come before the icons, because addIcons draws and measures the building with them.
        // It also needs both pictures from above.
        addWings(kind, model);
        addIcons(kind);
        Chance chance(name);
        for (int set = 0; set < FireSets; ++set) {
            auto& places = kind.firePositions.emplace_back();
            // The places are found on the whole model together with the fracture of its ruin, so
            // ruined must have filled that in.
            for (const vec3 place : firePlaces(model, *ruin.fracture, chance)) places.push_back(onScreen(kind, place));
        }
        return kind;
    }

    Kind decoration(const std::string& typeName, const Source& source) {
        source.allow({"part", "cells", "staged"});
        const auto found = std::ranges::find(TypeNames, typeName);
        const int type = static_cast<int>(found - TypeNames.begin()), cells = source.integer("cells", 1);
        // Refuses the boxes and the buildings, whose types lie at or outside these bounds.
        if (type <= BuildingKinds || type >= PowerType) source.fail("is no kind of decoration");
        // Being staged outweighs the size: a staged decoration of several cells still takes the
        // staged figures.
        Kind kind = tuned(type, tuning_[source.flag("staged") ? "staged" : cells > 1 ? "large" : "small"]);
        kind.width = kind.height = cells;
        const Model model = build(source["part"]);
        kind.picture = kind.icon = add(kind, "", model);
        // Height of the topmost solid pixel above the object's position, in world units.
        kind.top = solidFrame(bundle_.picture(kind.picture)).second.y;
        if (source.flag("staged")) addStages(kind, model, source["staged"]);
        return kind;
    }

private:
    /// Along the model's x and y, which are the columns and the rows.
    static vec2 footprint(const Kind& kind) { return vec2(kind.height, kind.width) * UnitsPerCell; }
    /// From the object's position to the middle of its footprint.
    static vec2 middle(const Kind& kind) { return toWorld(vec2(kind.width - 1, kind.height - 1) / 2.f); }
    // Projects a point of the model, then adds the way from the object's position to the middle of
    // the footprint, where the model has its origin.
    static zephrun::LevelDescription::Point onScreen(const Kind& kind, vec3 point) {
        const vec2 at = vec2(IsometricView * point) + middle(kind);
        return {at.x, at.y};
    }

    Model build(const Source& part) const {
        // Checked here so that the error names the field with the wrong part.
        if (!workshop_.has(part.text())) part.fail("is no part");
        return workshop_.build(part.text());
    }

    // The name consists of type and suffix, so a repeated suffix for the same type would replace
    // the earlier picture.
    std::string add(const Kind& kind, const std::string& suffix, Sprite sprite) {
        return bundle_.addPicture(std::string(TypeNames[kind.type]) + suffix, std::move(sprite));
    }

    std::string add(const Kind& kind, const std::string& suffix, const Model& model) {
        Sprite sprite = render(model, shot_);
        // Moves the pivot from the footprint's middle to the object's position. Pixel rows count
        // downwards, so only x changes sign: a middle of (0, 1) at 100 pixels per unit moves the
        // pivot 100 pixels down.
        sprite.pivot += middle(kind) * vec2(-1, 1) * sprite.ppu;
        return add(kind, suffix, std::move(sprite));
    }

    void addWings(Kind& kind, const Model& model) {
        kind.wingSpeed = tuning_["wingSpeed"].integer();
        for (const Wing& wing : model.wings) {
            // Numbered from 0 by the wings added so far. The wing is rendered flat from the front,
            // and its sprite keeps its own pivot, since the position below already includes the
            // footprint's middle.
            const std::string picture = add(kind, "-wing" + std::to_string(kind.wings.size()),
                                            render({wing.solids}, {.view = FrontView, .onGround = false}));
            // Column 3 of the placement is its translation, the wing's centre in the model.
            layIntoPlane(
                kind.wings.emplace_back(zephrun::LevelDescription::Wing{picture, onScreen(kind, wing.placement[3])}),
                wing.placement);
        }
    }

    /// Both icons share one frame, so that a card's building does not jump when it breaks.
    void addIcons(Kind& kind) {
        constexpr float RoomForWings = 2, RoughPpu = 30;
        const Sprite& whole = bundle_.picture(kind.picture);
        // A coarse drawing, used only for measuring. It reaches 2 units past the building's
        // picture on every side, so that wings which stick out are counted.
        const Sprite rough = Sprite::blank(whole.least() - RoomForWings, whole.most() + RoomForWings, RoughPpu);
        drawWhole(rough.canvas.context(), kind, bundle_);
        const auto frame = solidFrame(rough);
        // Taken from the composed drawing, so a wing above the roof raises the top.
        kind.top = frame.second.y;
        kind.icon = add(kind, "-icon", icon(frame, [&](cairo_t* cr) { drawWhole(cr, kind, bundle_); }));
        kind.damagedIcon = add(kind, "-ruined-icon", icon(frame, [&](cairo_t* cr) {
                                   bundle_.picture(kind.ruinedPicture).draw(cr, {0, 0});
                               }));
    }

    void addStages(Kind& kind, const Model& model, const Source& field) {
        const auto staging = std::ranges::find(Stagings, TypeNames[kind.type], &Staging::type);
        if (staging == Stagings.end()) field.fail("the game shows no stages of this kind");
        for (const float stage : staging->stages) {
            // The stage value goes to crumbled for a monument and to stripped for a plant. Picture
            // names count from 1, unlike those of the wings.
            const Model damaged = staging->monument ? crumbled(model, footprint(kind), stage) : stripped(model, stage);
            kind.stagePictures.push_back(add(kind, "-stage" + std::to_string(kind.stagePictures.size() + 1), damaged));
        }
        kind.basePicture = kind.stagePictures.back();
        // Holds for every staged kind, whereas the next flag is set only for monuments.
        kind.isDestroyable = false;
        kind.DoesnotDestroy = staging->monument;
    }

    const Source& tuning_;
    Shot shot_;
    Workshop& workshop_;
    Bundle& bundle_;
};

}  // namespace

// Lists the buildings first, then the two boxes, then the decorations in the order of their keys.
// A misspelt key in the tuning fails before anything is rendered.
Json bakeKinds(const Source& source, const Source& tuning, const Place& place, Workshop& workshop, Bundle& bundle) {
    tuning.allow({"B1", "B2", "B3", "B4", "B5", "treasure", "power", "small", "large", "staged", "wingSpeed"});
    KindBaker baker(tuning, place, workshop, bundle);
    const std::vector<Source> buildings = source["buildings"].items();
    if (buildings.size() != BuildingKinds) source["buildings"].fail("must name five parts");

    Json kinds = Json::array();
    // Types start at 1 but the list at 0, so the order of the parts in the source decides which
    // becomes B1.
    for (int type = 1; type <= BuildingKinds; ++type) kinds.push(toJson(baker.building(type, buildings[type - 1])));
    kinds.push(toJson(box(tuned(TreasureType, tuning["treasure"]), "treasure", {"half", "open", "empty"})));
    kinds.push(toJson(box(tuned(PowerType, tuning["power"]), "power", {"open"})));
    const Source decorations = source["decorations"];
    for (const std::string& name : decorations.keys()) kinds.push(toJson(baker.decoration(name, decorations[name])));
    return kinds;
}

// Draws the body and then its wings over it, in list order. The pictures must already be in the
// bundle.
void drawWhole(cairo_t* cr, const Kind& kind, const Bundle& bundle) {
    bundle.picture(kind.picture).draw(cr, {0, 0});
    for (const auto& wing : kind.wings) {
        cairo_save(cr);
        // Cairo applies these in reverse: a wing is squashed, then tilted, then moved into place.
        // Save and restore keep one wing's transform from the next.
        cairo_translate(cr, wing.position.x, wing.position.y);
        cairo_rotate(cr, glm::radians(wing.tilt));
        cairo_scale(cr, wing.squash.x, wing.squash.y);
        bundle.picture(wing.picture).draw(cr, {0, 0});
        cairo_restore(cr);
    }
}

}  // namespace bake::levels
