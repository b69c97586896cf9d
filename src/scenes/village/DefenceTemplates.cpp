/*
 * Registers a template, an icon and a footprint for each kind of defence with a manager that is
 * kept across scenes. A row of Designs names the pictures and the function that finishes that
 * kind. When a template runs, buildDefence makes the parts that all kinds share, passes them on as
 * Parts, and the row's function ties clips to animator states and adds bombs, rays, ranges or
 * bars. For the balloons and the tesla, an event inside the attack clip calls attackStart, so the
 * timing of the clip is also the timing of the attack.
 */
#include "attack/defences/Bomb.h"
#include "attack/defences/ChopperCollisionChecker.h"
#include "attack/defences/ThunderRay.h"
#include "core/base/AnimatorConstants.h"
#include "core/base/LayerConstants.h"
#include "formats/DefenceTuning.h"
#include "platform/draw/LineRenderer.h"
#include "platform/storage/Folders.h"
#include "scenes/loading/SplashScene.h"
#include "scenes/village/PieceParts.h"
#include "scenes/village/WorldParticles.h"
#include "village/editing/EditDefenceTouchHandler.h"
#include "village/inventory/DefenceManager.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

using enum DEFENCE_TYPE;

// The footprint is square: this is both the width and the height, in the controller as well as in
// the manager's entry.
constexpr int DefenceCells = 2;
/// The middle of a defence's footprint.
constexpr Vec2 Middle{0, 0.405f};
// Shapes are numbered from 1 to 15, the same numbers as in the picture names and in the animator's
// Flip values.
constexpr int WallShapes = 15;

/// A defence while it is being put together.
struct Parts {
    // Parts itself lasts only for the build call, whereas the clips live on. A callback in a clip
    // must therefore capture the object it needs, such as the body, and not the Parts.
    DefenceController& defence;
    const DefenceTuning& tuning;
    Object& visual;
    /// The main picture.
    SpriteRenderer& body;

    void look(int state, Clip clip) const {
        defence.defenceAnimator->when(AnimatorConstants::State, state, std::move(clip));
    }
    /// A clip that begins by showing the body with that picture.
    Clip showing(const char* picture, Seconds length = 0s) const {
        // Shows the body as well as setting its picture, because the state before may have hidden
        // it.
        Clip clip(length);
        clip.show(body.object(), true).picture(body, sprite(picture));
        return clip;
    }
    // Hides the body's object, and with it whatever hangs beneath, such as the chopper's rotor.
    Clip hidden() const { return Clip().show(body.object(), false); }
};

/// Draws its straight pieces as a crackling zigzag.
class Lightning : public LineRenderer {
public:
    // Replaces each straight piece between two points with short kinks, then lets the base class
    // draw the result.
    void draw(Painter& painter) override {
        constexpr float KinkLength = 0.55f, KinkDepth = 0.28f;
        zigzag.clear();
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 way = points[i + 1] - points[i];
            const Vec2 across = normalized({-way.y, way.x});
            // Rounded down: a piece 3 long gives 3 / 0.55 = 5 kinks. A piece shorter than 0.55
            // gives none and adds no points.
            const int kinks = static_cast<int>(glm::length(way) / KinkLength);
            for (int kink = 0; kink < kinks; ++kink) {
                // A sine of the kink's number and the frame, so it stays between -1 and 1 and
                // needs no stored state. Dividing the frame by 3 holds each shape for three
                // frames, which makes the ray crackle instead of blur.
                const auto noise = static_cast<float>(
                    std::sin(kink * 2.6 + kink * kink * 0.37 + static_cast<double>(Time::frame() / 3) * 78.23));
                // Kink 0 gets no sideways shift, so the zigzag still passes through the real start
                // of each piece. Other kinks stray by at most 0.28 to either side.
                zigzag.push_back(points[i] + way * (static_cast<float>(kink) / kinks) +
                                 across * (kink ? noise * KinkDepth : 0));
            }
        }
        // Every piece was too short for a kink, or there were fewer than two points, so there is
        // nothing to draw.
        if (zigzag.empty()) return;
        // The pieces add only their starts, so the end of the last one has to be added here.
        zigzag.push_back(points.back());
        // The base class draws from points, so the zigzag takes their place for the call. Swapping
        // back keeps the real end points for the next frame and lets both buffers be reused
        // without copying.
        std::swap(points, zigzag);
        LineRenderer::draw(painter);
        std::swap(points, zigzag);
    }

private:
    std::vector<Vec2> zigzag;
};

// Adds a touch area flattened to 0.6 of its width, so a radius of 5 reaches 5 sideways and 3 up or
// down. The checker on the same object reports to the defence.
void addRange(DefenceController& defence, float radius) {
    Object& range = defence.object().addChild("Range");
    range.add<Collider>(Collider::ellipse({radius, radius * 0.6f}, Middle));
    range.add<ChopperCollisionChecker>().callback = defence;
}

// The bomb hangs under the defence, not under the carrier, so it need not follow the carrier once
// dropped. Only the hook that marks its starting point moves with the carrier. The shell stays
// hidden until the bomb is used.
void addBomb(DefenceController& defence, Object& carrier, Vec2 hangsAt) {
    auto& bomb = defence.object().addChild("Bomb").add<Bomb>();
    bomb.parent = defence;
    bomb.startPostion = carrier.addChild("Hook");
    bomb.startPostion->setLocalPosition(hangsAt);
    SpriteRenderer& shell = addSprite(bomb.object(), sprite("defence/bomb"));
    shell.sortingLayer = LayerConstants::Layer_Sky;
    shell.object().setScale(1.3f);
    keepSpinning(shell.object(), 0.7s);
    shell.object().setActive(false);
    bomb.bomb = shell.object();
    bomb.blastEffect = addParticles(bomb.object(), "Blast", Particles::explosion(), {0, 0.5f});
    defence.bomb = bomb;
}

void addTimeBar(DefenceController& defence, float top) {
    defence.progressbar = addBar(defence, top, Theme::Good, {132, 32});
    defence.remainingTimeText = label(defence.canvas->object(), sized({124, 28}), 22);
}

SpriteRenderer& addShadow(const Parts& parts, float size) {
    SpriteRenderer& shadow = addSortedSprite(parts.defence, parts.visual, sprite("tornado/shadow"), -1, Middle);
    shadow.object().setScale(size);
    return shadow;
}

// At rest the mine blinks: plain for 1.3 s, then lit for the last 0.3 s of each 1.6 s loop. The
// attack swells it to 1.3, so the damaged clip has to bring the scale back to 1.
void buildMine(const Parts& mine) {
    Object& body = mine.body.object();
    mine.look(AnimatorConstants::DEFENCE_HIDDEN, mine.hidden());
    mine.look(AnimatorConstants::DEFENCE_NORMAL,
              mine.showing("defence/mine", 1.6s).loop().picture(mine.body, sprite("defence/mine-lit"), 1.3s));
    mine.look(AnimatorConstants::DEFENCE_ATTACK,
              mine.showing("defence/mine-lit", 0.1s).scale(body, {{0s, 0.7f}, {0.1s, 1.3f}}));
    mine.look(AnimatorConstants::DEFENCE_DAMAGED, mine.showing("defence/mine-spent", 0.2s).scale(body, {{0.2s, 1}}));
    mine.defence.blastEffect = addParticles(mine.defence.object(), "Blast", Particles::explosion(), {0, 0.9f});
}

void buildChopper(const Parts& chopper) {
    // Heights of the craft above the defence's origin, on the pad and in flight.
    constexpr float Parked = 1.35f, Aloft = 3.6f;
    DefenceController& defence = chopper.defence;
    defence.inRangeFollowSpeed = chopper.tuning.chopperSpeedInRange;
    defence.outsideRangeFollowSpeed = chopper.tuning.chopperSpeed;
    Object& craft = chopper.body.object();
    craft.setLocalPosition({0, Parked});
    Object& disc = craft.addChild("Rotor");
    disc.setLocalPosition({0, 0.8f});
    // The flattening sits on the parent and the spin on the child. On one object the flattened
    // shape itself would turn, instead of looking like a disc seen from the side.
    disc.setScale({1, 0.4f});
    keepSpinning(addSortedSprite(defence, disc, sprite("defence/rotor"), 1).object(), 0.33s);
    Object& pad = addSortedSprite(defence, chopper.visual, sprite("defence/pad"), -2).object();
    addShadow(chopper, 0.7f);
    addBomb(defence, craft, {0, -0.6f});
    addRange(defence, chopper.tuning.chopperRange);
    addTimeBar(defence, Aloft + 1.5f);

    // Turns the craft by comparing its x with that of the last call. From 2.00 to 1.99 is -0.01,
    // so it faces left; a step of 0.002 is below the threshold and leaves it as it was, which
    // stops flickering when it hardly moves.
    const auto faceTheWay = [&craft, lastX = 0.0f](float) mutable {
        const float x = craft.position().x, moved = x - std::exchange(lastX, x);
        if (std::abs(moved) > 0.004f) craft.setScale({moved < 0 ? -1 : 1, 1});
    };
    Clip hovering(1.6s);
    hovering.loop()
        .position(craft, {{0s, {0, Aloft}}, {0.8s, {0, Aloft + 0.3f}}, {1.6s, {0, Aloft}}})
        .track(faceTheWay);
    chopper.look(AnimatorConstants::DEFENCE_HIDDEN, chopper.hidden());
    chopper.look(AnimatorConstants::DEFENCE_NORMAL, chopper.showing("defence/chopper"));
    // Climbs to Aloft in 0.7 s and then hovers. The hover begins and ends at the same height, so
    // neither the change of clip nor the loop makes a jump.
    chopper.look(
        AnimatorConstants::DEFENCE_ATTACK,
        chopper.showing("defence/chopper", 0.7s).show(pad, false).position(craft, {{0.7s, {0, Aloft}}}).then(hovering));
    chopper.look(AnimatorConstants::DEFENCE_DAMAGED, chopper.showing("defence/chopper-broken")
                                                         .show(disc, false)
                                                         .show(pad, false)
                                                         .position(craft, {{0s, {0, 0.9f}}}));
}

void buildBalloons(const Parts& balloons) {
    DefenceController& defence = balloons.defence;
    defence.inRangeFollowSpeed = defence.outsideRangeFollowSpeed = balloons.tuning.balloonSpeed;
    Object& bunch = balloons.body.object();
    Object& pad = addSortedSprite(defence, balloons.visual, sprite("defence/pad"), -2).object();
    addBomb(defence, bunch, {0, 0.85f});

    // The time from release to the drop. The attack clip has a position key at 0.5 s before the
    // one at the fuse, so the tuning value should be longer than that.
    const Seconds fuse(balloons.tuning.balloonFuseSeconds);
    balloons.look(AnimatorConstants::DEFENCE_HIDDEN, balloons.hidden().show(pad, false));
    balloons.look(AnimatorConstants::DEFENCE_NORMAL,
                  balloons.showing("defence/balloons", 2.4s)
                      .loop()
                      .show(pad, true)
                      .position(bunch, {{0s, {0, 0.1f}}, {1.2s, {0, 0.35f}}, {2.4s, {0, 0.1f}}})
                      .rotation(bunch, {{0s, -2}, {1.2s, 2}, {2.4s, -2}}));
    // Once loose they rise above the roofs, drop their bomb and drift off.
    const auto rise = [&body = balloons.body](float) { body.sortingLayer = LayerConstants::Layer_Sky; };
    // With a fuse of 3 s the clip lasts 4.4 s: at 3 s the picture changes to the empty bunch and
    // attackStart is called, from 3.7 s to 4.4 s the bunch fades, and all the while it keeps
    // rising to 7.
    balloons.look(AnimatorConstants::DEFENCE_ATTACK,
                  balloons.showing("defence/balloons", fuse + 1.4s)
                      .track(rise)
                      .scale(bunch, {{0s, 0.2f}, {0.25s, 1.15f}})
                      .position(bunch, {{0s, {0, 0}}, {0.5s, {0, 2.4f}}, {fuse, {0, 2.8f}}, {fuse + 1.4s, {0, 7}}})
                      .alpha(balloons.body, {{fuse + 0.7s, 1}, {fuse + 1.4s, 0}})
                      .picture(balloons.body, sprite("defence/balloons-empty"), fuse)
                      .event(fuse, [&defence] { defence.attackStart(); }));
    balloons.look(AnimatorConstants::DEFENCE_DAMAGED,
                  balloons.showing("defence/balloons-spent").show(pad, false).position(bunch, {{0s, {0, 0}}}));
}

// A wall is drawn by its shape, so its clips listen to Flip and not to State as those of the other
// kinds do.
void buildWall(const Parts& wall) {
    // Built once and kept for the whole run, so the clips of all walls can read the names without
    // copies. Entry 0 stays empty because shapes start at 1.
    static const auto Pictures = [] {
        std::array<std::string, WallShapes + 1> names;
        for (int shape = 1; shape <= WallShapes; ++shape) names[shape] = "defence/wall-" + std::to_string(shape);
        return names;
    }();
    wall.defence.maxHealth = wall.tuning.wallHealth;
    for (int shape = 1; shape <= WallShapes; ++shape) {
        // The sprite is looked up when the shape is shown, not while the fifteen clips are being
        // made.
        const auto show = [&body = wall.body, shape] { body.sprite = sprite(Pictures[shape]); };
        wall.defence.defenceAnimator->when(AnimatorConstants::Flip, shape, Clip().event(0s, show));
    }
    wall.defence.progressbar = addBar(wall.defence, 2, Theme::Bad, {72, 20});
}

void buildChest(const Parts& chest) {
    chest.defence.maxHealth = chest.tuning.chestHealth;
    chest.look(AnimatorConstants::CLOSED, chest.showing("world/treasure-closed"));
    // Opens in two springs, first to the half-full picture and then to the empty one, which is
    // also the picture of the damaged state.
    chest.look(AnimatorConstants::OPENED,
               springBack(chest.body.object())
                   .picture(chest.body, sprite("world/treasure-half"))
                   .then(springBack(chest.body.object()).picture(chest.body, sprite("world/treasure-empty"))));
    chest.look(AnimatorConstants::DEFENCE_DAMAGED, chest.showing("world/treasure-empty"));
    chest.defence.progressbar = addBar(chest.defence, 2.2f, Theme::Bad);
}

void buildTesla(const Parts& tesla) {
    DefenceController& defence = tesla.defence;
    Object& tip = defence.object().addChild("Ray");
    // The ray starts here, near the top of the tower; its line and its ThunderRay share this
    // object.
    tip.setLocalPosition({0, 2.75f});
    auto& line = tip.add<Lightning>();
    line.width = 0.42f;
    line.edgeColor = Color::hex(0x37b6ff, 0.35f);
    line.sortingLayer = LayerConstants::Layer_Sky;
    defence.ray = tip.add<ThunderRay>();
    defence.ray->lineRenderer = line;
    defence.ray->parent = defence;
    addRange(defence, tesla.tuning.teslaRange);
    addTimeBar(defence, 3.5f);

    const Sprite idle = sprite("defence/tesla"), charged = sprite("defence/tesla-charged");
    // One clip serves both the normal and the reattack state, so the tower looks at rest while it
    // recharges. It flashes charged for the last 0.3 s of each 2.2 s.
    const Clip humming = tesla.showing("defence/tesla", 2.2s).loop().picture(tesla.body, charged, 1.9s);
    tesla.look(AnimatorConstants::DEFENCE_HIDDEN, tesla.hidden());
    tesla.look(AnimatorConstants::DEFENCE_NORMAL, humming);
    tesla.look(AnimatorConstants::REATTACK, humming);
    // The tower squashes and springs up for 0.35 s before attackStart is called, and only then
    // flickers, with two charged frames to each idle one, until the state changes.
    tesla.look(AnimatorConstants::DEFENCE_ATTACK,
               tesla.showing("defence/tesla-charged", 0.35s)
                   .squash(tesla.body.object(), {{0s, {1.2f, 0.3f}}, {0.2s, {0.92f, 1.15f}}, {0.35s, {1, 1}}})
                   .event(0.35s, [&defence] { defence.attackStart(); })
                   .then(Clip(0.24s).loop().frames(tesla.body, {charged, charged, idle})));
    tesla.look(AnimatorConstants::DEFENCE_DAMAGED, tesla.showing("defence/tesla-broken"));
}

// One row of the table below: what the manager lists and how the defence is finished.
struct Design {
    DEFENCE_TYPE type;
    const char* icon;
    const char* picture;
    /// How far up it can be touched.
    float top;
    void (*build)(const Parts&);
};

// The templates keep references to these rows, so the table must stay in static storage. A new
// kind of defence needs a row here and a build function.
constexpr Design Designs[] = {
    {IMMIDIET_BOMBING, "icon/defence-mine", "defence/mine", 1.6f, buildMine},
    {FLYING_CHOPPER, "icon/defence-chopper", "defence/chopper", 2.4f, buildChopper},
    {CHASING_BALLONS, "icon/defence-balloons", "defence/balloons", 3.3f, buildBalloons},
    {NON_CROSSABBLE_WALLS, "icon/defence-wall", "defence/wall-14", 2, buildWall},
    {EMPTY_CHEST, "icon/defence-chest", "world/treasure-closed", 1.9f, buildChest},
    {TESLA, "icon/defence-tesla", "defence/tesla", 3.2f, buildTesla},
};

// Makes the parts common to all kinds and then calls the design's own function. The animator has
// to exist before that call, because Parts::look registers clips on it.
DefenceController& buildDefence(Object& object, const Design& design, const DefenceTuning& tuning) {
    object.name = design.picture;
    auto& defence = object.add<DefenceController>();
    defence.type = design.type;
    defence.width = defence.height = DefenceCells;
    defence.reAttackTime = tuning.reAttackSeconds;
    defence.defenceAnimator = object.add<Animator>();
    addGround(defence);
    Object& visual = addVisualRoot(defence);
    // The body starts with the design's picture and belongs to the visual root, next to any shadow
    // or pad that the function adds.
    design.build({defence, tuning, visual, addSortedSprite(defence, visual, sprite(design.picture), 0)});
    addEditParts(defence, design.top).add<EditDefenceTouchHandler>().parent = defence;
    return defence;
}

}  // namespace

void buildDefenceInventory() {
    Object& object = Object::create("Defences");
    object.keepAcrossScenes();
    auto& manager = object.add<DefenceManager>();
    const DefenceTuning tuning = DefenceTuning::read(Resources::json("defences"));
    for (const Design& design : Designs) {
        // The template may run much later, so it copies the tuning, which is local to this
        // function. The design can be held by reference because the table is static.
        const Template<DefenceController> build = [&design, tuning ](Object & root) -> auto& {
            return buildDefence(root, design, tuning);
        };
        manager.defecenControllers.push_back({build, design.type, DefenceCells, DefenceCells});
        manager.defenceIcons.push_back({design.type, sprite(design.icon)});
    }
}

}  // namespace zephrun
