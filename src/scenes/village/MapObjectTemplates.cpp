/*
 * Turns each kind in a level's description into a template that can build any number of copies of
 * that map object. describeKind looks the pictures up once into a Design, which the template
 * keeps; each build then runs buildMapObject, which copies the kind's numbers onto the controller
 * and hands it to the box, house or decoration builder. Those builders read width, height, type
 * and flags back from the controller, so the numbers must be there first. Drawables put into
 * spriteSortingData with an offset are sorted together with their piece.
 */
#include "core/base/AnimatorConstants.h"
#include "core/base/LayerConstants.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Random.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/storage/Bundle.h"
#include "scenes/village/PieceParts.h"
#include "scenes/village/VillageScene.h"
#include "scenes/village/WorldParticles.h"
#include "village/ambient/fireBehaviour.h"
#include "village/editing/EditBuildingTouchHandler.h"
#include "village/objects/RepairSorting.h"
#include "village/objects/SmokeHandler.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

using Kind = LevelDescription::Kind;
constexpr std::string_view State = AnimatorConstants::State;

/// A kind's description with its pictures at hand.
struct Design {
    Design(const Kind& description, const Bundle& bundle)
        : kind(description),
          picture(bundle.sprite(kind.picture)),
          ruin(bundle.sprite(kind.ruinedPicture)),
          base(bundle.sprite(kind.basePicture)) {
        // Both lists keep the order of the description, since stage() and addWings go by index.
        for (const std::string& name : kind.stagePictures) stages.push_back(bundle.sprite(name));
        for (const auto& wing : kind.wings) wings.push_back(bundle.sprite(wing.picture));
    }

    // A kind may list fewer stages than a builder asks for: with one stage picture, stage(0) gives
    // it and stage(1) falls back to the normal picture.
    Sprite stage(size_t index) const { return index < stages.size() ? stages[index] : picture; }

    // A copy, so that a template holding this design doesn't depend on the description it was made
    // from.
    Kind kind;
    Sprite picture, ruin, base;
    std::vector<Sprite> stages, wings;
};

/// Lets a battered building smoke and then burn, and a ruin smoulder.
class Smoulder : public Component {
public:
    Ref<BuildingController> building;
    Ref<ParticleSystem> plume;
    Ref<Object> flame;

protected:
    void onStep() override {
        // The share of health gone, from 0 when whole to 1 at no health.
        const float lost = 1 - building->health / building->maxHealth;
        // A ruin smokes at a steady 1.8, whatever its loss. Otherwise there is no smoke up to a
        // quarter lost; just above that the rate starts near 3 and grows with the damage, for
        // example to 7.2 at 0.6 lost.
        plume->settings.rate = building->isRuined() ? 1.8f : (lost > 0.25f ? 12 * lost : 0);
        // Goes by the loss alone, so the flame comes later than the smoke, past one half.
        flame->setActive(lost > 0.5f);
    }
};

// Pairs each wing picture with the entry of the same index in the kind. Boxes never come here;
// houses pass a group of their own as parent, so that all wings can be hidden at once.
void addWings(BuildingController& building, Object& parent, const Design& design) {
    for (size_t i = 0; i < design.wings.size(); ++i) {
        const LevelDescription::Wing& wing = design.kind.wings[i];
        Object& plane = parent.addChild("Wing");
        // Position, tilt and squash belong to the plane, while the picture is a child of it. A
        // turn of the picture is therefore applied before the squash, and the wing seems to spin
        // in a slanted plane.
        plane.setLocalPosition(pointOf(wing.position));
        plane.setRotation(wing.tilt);
        plane.setScale(pointOf(wing.squash));
        (i == 0 ? building.wing : building.wing1) = addSortedSprite(building, plane, design.wings[i], 1);
    }
    building.wingSpeed = design.kind.wingSpeed;
}

// Hangs on the building's own object and not on its visual root, so the root's hops and scaling
// leave it alone. Footprint needs the width and height to be set.
void addArrow(BuildingController& building, float top) {
    SpriteRenderer& arrow =
        addSprite(building.object(), sprite("world/arrow"), {Footprint(building).center().x, top - 0.05f});
    arrow.sortingLayer = LayerConstants::Layer_Sky;
    keepBobbing(arrow.object(), {0, 0.35f}, 0.35s);
    // Hidden until something switches it on through arrowObject.
    arrow.object().setActive(false);
    building.arrowObject = arrow.object();
}

ParticleSystem& addSortedParticles(BuildingController& building, Object& parent, ParticleSettings settings,
                                   Vec2 position) {
    ParticleSystem& particles = addParticles(parent, "Particles", std::move(settings), position);
    // One offset for all particles of a piece, just above the 3 of the flame picture in addFlame.
    building.spriteSortingData.emplace_back(particles, 4);
    return particles;
}

void addSparks(BuildingController& building, float top) {
    const Footprint ground(building);
    // Scaled to the building: for 3 x 3 cells the half width is 2.415, which makes the area 1.449
    // wide as passed here. The burst is centred a little below half of the height.
    const ParticleSettings sparks = Particles::sparks({ground.halfWidth() * 0.6f, top * 0.25f});
    building.sparkList = {addParticles(building.object(), "Sparks", sparks, {ground.center().x, top * 0.45f})};
}

Object& addFlame(BuildingController& building, Object& parent, Vec2 position) {
    SpriteRenderer& fire = addSprite(parent, sprite("fx/fire"), position);
    // The cast makes this entry from a plain Drawable, where addSortedSprite passes a
    // SpriteRenderer.
    building.spriteSortingData.emplace_back(static_cast<Drawable&>(fire), 3);
    Object& flame = fire.object();
    auto& animator = flame.add<Animator>();
    // Each variant is one state of the animator, and they differ only in how far the flame
    // stretches at 0.12s: 1.5 for variant 0, 1.64 for variant 1. All end on the same 1.45 by 1.3,
    // where the event hands the animator to fireBehaviour.
    for (int variant = 0; variant < fireBehaviour::Variants; ++variant) {
        const float reach = 1.5f + 0.14f * static_cast<float>(variant);
        animator.when(State, variant,
                      Clip(0.24s)
                          .loop()
                          .squash(flame, {{0.12s, {1.2f, reach}}, {0.24s, {1.45f, 1.3f}}})
                          .event(0.24s, fireBehaviour{animator}));
    }
    // Smoulder switches it on once more than half of the health is lost.
    flame.setActive(false);
    return flame;
}

// Prepares two separate things: three pairs of fire and smoke that stay off until they are
// switched on from elsewhere, and the Smoulder that follows the building's health by itself.
void addFireAndSmoke(BuildingController& building, Object& visual, const Kind& kind) {
    // The description holds a list of sets of places; each set becomes one entry, with its points
    // in the same order.
    for (const auto& places : kind.firePositions) {
        FirePostionData& set = building.firePostions.emplace_back();
        std::ranges::transform(places, std::back_inserter(set.postions), pointOf);
    }
    auto& smoke = visual.addChild("Smoke").add<SmokeHandler>();
    // What is no target stands a little back.
    smoke.color = {0.9f, 0.9f, 0.93f, 1};
    // One switch for all three smokes, which are children of this object and aren't turned off one
    // by one. The fires hang on the visual root instead, so each of them is switched off by itself
    // below.
    smoke.object().setActive(false);
    building.smokeObject = smoke;
    // Fire and smoke are added in the same round, so equal indexes in the two lists belong
    // together. All start at their parent's origin; the places to burn are in firePostions.
    for (int i = 0; i < 3; ++i) {
        building.fireList.emplace_back(addSortedParticles(building, visual, Particles::fire(), {}))
            ->object()
            .setActive(false);
        smoke.smokeList.emplace_back(addSortedParticles(building, smoke.object(), Particles::smoke(), {}));
    }
    // Only set up here; nothing in this function starts the sound.
    building.source = building.object().add<AudioSource>();
    building.source->clip = audioClip("fire");
    building.source->loop = true;

    const Vec2 roof{Footprint(building).center().x, kind.top * 0.55f};
    ParticleSettings plume = Particles::smoke();
    // Silent until Smoulder sets the rate on its first step, so a new and undamaged building shows
    // no smoke.
    plume.rate = 0;
    // onStep uses all three references without a check, so they have to be filled in before the
    // component first steps.
    auto& smoulder = building.object().add<Smoulder>();
    smoulder.building = building;
    smoulder.plume = addSortedParticles(building, visual, plume, roof);
    smoulder.flame = addFlame(building, visual, roof);
}

void addRepairEffect(BuildingController& building, float top) {
    const Footprint ground(building);
    Object& effect = building.object().addChild("Repair");
    auto& repair = effect.add<RepairSorting>();
    building.repairSorting = repair;

    // The scaffold is drawn for 3 x 3 cells; it stands on the footprint's front corner.
    const float size = static_cast<float>(std::min(building.width, building.height)) / 3;
    // Scaling pulls the front corner towards the origin, and this offset puts it back. For 2 x 2
    // cells the size is 2/3: the corner at -0.405 shrinks to -0.27, and the shift of -0.135 makes
    // up the rest.
    SpriteRenderer& scaffold = addSprite(effect, sprite("world/scaffold"), ground.bottom * (1 - size));
    scaffold.object().setScale(size);
    SpriteRenderer& hammer = addSprite(effect, sprite("world/hammer"), {ground.center().x + 1.3f, top * 0.6f});
    hammer.object().add<Animator>().play(
        Clip(0.4s).loop().rotation(hammer.object(), {{0s, 65}, {0.28s, -15}, {0.4s, 65}}));
    // Fully transparent at first, so switching the effect on shows only the dust until the alpha
    // of these two is raised.
    scaffold.color.a = hammer.color.a = 0;
    // Sorted through the effect's own lists and not through those of the building.
    repair.spriteSortingData = {{scaffold, 5}, {hammer, 7}};

    ParticleSettings dust = Particles::puff();
    // Repeated bursts of 4 every 0.4s for as long as the effect is active; the limit of 16 leaves
    // room for four bursts at a time.
    dust.burst = 4;
    dust.duration = 0.4s;
    dust.loop = dust.playOnEnable = true;
    dust.maxParticles = 16;
    repair.particleRenderes = {{addParticles(effect, "Dust", dust, ground.center()), 6}};
    effect.setScale(0.8f);
    effect.setActive(false);
}

// The visual root has to come first: it creates the edit animator that addEditParts extends, and
// it carries the body, wings, fire and smoke.
void buildHouse(BuildingController& building, const Design& design) {
    Object& visual = addVisualRoot(building);
    SpriteRenderer& body = addSortedSprite(building, visual, design.picture, 0);
    Object& wings = visual.addChild("Wings");
    addWings(building, wings, design);
    // The two states always set both the picture and the wings, so switching either way leaves
    // nothing of the other state behind.
    building.buildingAnimator =
        body.object()
            .add<Animator>()
            .when(State, AnimatorConstants::BUILDING_Normal, Clip().picture(body, design.picture).show(wings, true))
            .when(State, AnimatorConstants::BUILDING_Damaged, Clip().picture(body, design.ruin).show(wings, false));

    const float top = design.kind.top;
    // The returned object has the collider for touches, so the handler sits there and is told
    // which building it serves.
    addEditParts(building, top).add<EditBuildingTouchHandler>().parent = building;
    addFireAndSmoke(building, visual, design.kind);
    addRepairEffect(building, top);
    addSparks(building, top);
}

void addCoinGroup(BuildingController& box, Object& visual) {
    Object& group = visual.addChild("Coins");
    group.setLocalPosition({0, 1.3f});
    // Off before the particles are added. As both play on enable, activating the group later
    // starts coins and glitter together.
    group.setActive(false);
    ParticleSettings glitter = Particles::twinkles();
    glitter.burst = 4;
    glitter.rate = 9;
    glitter.loop = glitter.playOnEnable = true;
    glitter.duration = 1s;
    glitter.speed = {1.5f, 3.5f};
    glitter.maxParticles = 24;
    // Copied once the glitter is complete, so the coins share its burst, rate, loop, duration and
    // limit; only what follows differs. They are thrown upwards within 25 degrees of the vertical
    // and pulled back by gravity.
    ParticleSettings coins = glitter;
    coins.pictures = {sprite("icon/coin")};
    coins.colors.clear();
    coins.direction = {65, 115};
    coins.speed = {5, 8};
    coins.gravity = {0, -12};
    coins.area = {0.3f, 0.1f};
    coins.endScale = 1;
    box.tressureBoxparticleEffect1 = addSortedParticles(box, group, coins, {});
    box.tressureBoxparticleEffect2 = addSortedParticles(box, group, glitter, {});
}

// Both sorts of box open on the State trigger and then fade away. A Power box pulses while it
// waits and has one open picture; any other box can first be half opened by the SemiOpen trigger.
void buildBox(BuildingController& box, const Design& design) {
    Object& visual = addVisualRoot(box);
    SpriteRenderer& body = addSortedSprite(box, visual, design.picture, 0);
    Object& lid = body.object();
    box.boxAnimator = lid.add<Animator>();
    addCoinGroup(box, visual);
    addSparks(box, design.kind.top);

    Clip opening = springBack(lid);
    if (box.type == BuildingType::Power) {
        box.boxAnimator->play(Clip(1s).loop().squash(lid, {{0s, {1, 1}}, {0.5s, {0.95f, 1.1f}}, {1s, {1, 1}}}));
        opening.picture(body, design.stage(0));
    } else {
        box.boxAnimator->onTrigger(AnimatorConstants::SemiOpen, springBack(lid).picture(body, design.stage(0)));
        // Full or empty is decided when the box opens, not when it is built, because CoinsToAdd
        // may have changed by then. The clip belongs to the lid's animator, below the box, so the
        // captured references live as long as it does.
        opening.event(0s, [&box, &body, full = design.stage(1), empty = design.stage(2)] {
            body.sprite = box.CoinsToAdd() > 0 ? full : empty;
        });
    }
    // Follows the 0.35s of springBack: the open box stays visible for another 1.25s and is gone
    // 1.95s after the trigger.
    opening.then(Clip(1.6s).alpha(body, {{1.25s, 1}, {1.6s, 0}}));
    box.boxAnimator->onTrigger(State, std::move(opening));
}

void buildDecoration(BuildingController& decoration, const Design& design) {
    // Scenery uses its own object as the root, so it gets no edit animator. Only pieces that
    // aren't scenery have one.
    Object& visual = decoration.isStaticObj ? decoration.object() : addVisualRoot(decoration);
    SpriteRenderer& body = addSortedSprite(decoration, visual, design.picture, 0);
    addWings(decoration, visual, design);
    // Destroyable decorations end here, without buildingAnimator or tweenAnimation.
    if (decoration.isDestroyable) return;

    Object& crown = body.object();
    decoration.buildingAnimator = crown.add<Animator>().when(State, 0, Clip().picture(body, design.picture));
    // State 0 is the normal picture and stage i is state i + 1, so two stages give the states 0, 1
    // and 2.
    for (size_t i = 0; i < design.stages.size(); ++i) {
        decoration.buildingAnimator->when(State, static_cast<int>(i) + 1, Clip().picture(body, design.stages[i]));
    }
    decoration.tweenAnimation = crown.add<TweenAnimation>().add("TreeShake", [&crown] {
        // Each shake jumps to a new random tilt of up to 6 degrees to either side, then swings
        // back to upright.
        crown.setRotation(Random::real(-6, 6));
        return rotateTo(crown, 0, 0.6s).ease(Ease::OutElastic);
    });
}

// The fields come before the calls: addGround needs width and height, and the choice of builder
// and the builders themselves read type, isStaticObj and isDestroyable.
BuildingController& buildMapObject(Object& object, const Design& design, bool isScenery) {
    const Kind& kind = design.kind;
    object.name = kind.picture;
    auto& piece = object.add<BuildingController>();
    piece.type = static_cast<BuildingType>(kind.type);
    piece.isStaticObj = isScenery;
    piece.width = kind.width;
    piece.height = kind.height;
    piece.maxHealth = kind.maxHealth;
    piece.reviveHealthPerSecond = kind.reviveHealthPerSecond;
    piece.tornadoHealthIncreaser = kind.tornadoHealthIncreaser;
    piece.isDestroyable = kind.isDestroyable;
    piece.DoesnotDestroy = kind.DoesnotDestroy;
    piece.nonDestroyablebase = design.base;
    addGround(piece);

    const bool isBox = piece.type == BuildingType::B_Tressure || piece.type == BuildingType::Power;
    // Relies on B1 to B5 standing in sequence in the enumeration. A type that is neither box nor
    // house becomes a decoration, with no health bar.
    const bool isHouse = piece.type >= BuildingType::B1 && piece.type <= BuildingType::B5;
    (isBox ? buildBox : isHouse ? buildHouse : buildDecoration)(piece, design);
    // Across the roof, so that the arrow can stand close above it.
    if (isBox || isHouse) piece.healthBar = addBar(piece, kind.top - 0.7f, Theme::Bad);
    // addBar adds 0.35 to the height it is given, so the bar lies at top - 0.35 and the arrow
    // starts 0.3 above it.
    if (!isScenery) addArrow(piece, kind.top);
    return piece;
}

}  // namespace

// The lookups happen once, here; the template captures the finished Design by value and keeps no
// reference to the kind or the bundle.
BuildingDetail describeKind(const Kind& kind, const Bundle& bundle, bool isScenery) {
    const auto type = static_cast<BuildingType>(kind.type);
    const Template<BuildingController> build = [ design = Design(kind, bundle), isScenery ](Object & object) -> auto& {
        return buildMapObject(object, design, isScenery);
    };
    return {type, {build, type, kind.width, kind.height}, bundle.sprite(kind.icon), bundle.sprite(kind.damagedIcon)};
}

}  // namespace zephrun
