/*
 * Shows damage on the map: bits and dust when a piece is struck or broken, a blast, and a water
 * splash. One component listens to the struck and broken events of all map pieces and serves them
 * with four shared particle systems, moving a system to the piece and then emitting from it. The
 * systems are filled in by buildWreckage after the component is added, so neither event may be
 * raised before that function has finished. The blast and the splash are built instead on an
 * object the caller supplies, each with its own clip.
 */
#include "attack/defences/DefenceController.h"
#include "core/base/LayerConstants.h"
#include "core/util/Util.h"
#include "scenes/map/MapEffects.h"
#include "scenes/village/PieceParts.h"
#include "scenes/village/VillageScene.h"
#include "scenes/village/WorldParticles.h"
#include "village/ambient/waterSplashController.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BlastEffectHandler.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

// Sets neither a rate nor a burst, as the number of bits comes from each call to emit. World space
// is essential: the system is moved from piece to piece, and bits already in the air must not move
// with it.
ParticleSettings flyingBits(std::vector<Sprite> pictures, std::vector<Color> colors) {
    return {.pictures = std::move(pictures),
            .colors = std::move(colors),
            .worldSpace = true,
            .area = {0.8f, 0.6f},
            .lifetime = {0.55f, 0.9f},
            .speed = {4, 10},
            .direction = {25, 155},
            .gravity = {0, -20},
            .size = {0.35f, 0.7f},
            .rotation = {0, 360},
            .spin = {-540, 540},
            .maxParticles = 96};
}

/// A few systems serve the whole map, so that a tree needs none of its own and the bits outlive their source.
class Wreckage : public Component {
public:
    Ref<ParticleSystem> rubble, leaves, dust, fireball;

protected:
    // Only subscribes and touches none of the systems, because they may still be unset at this
    // point.
    void onEnable() override {
        MapPiece::struck.add(*this, [this](const MapPiece& piece) { chip(piece); });
        MapPiece::broken.add(*this, [this](const MapPiece& piece) { burst(piece); });
    }

private:
    // Pieces that are not a BuildingController fail the cast and count as no decoration, so they
    // throw rubble and not leaves.
    static bool isDecoration(const MapPiece& piece) {
        const auto* object = dynamic_cast<const BuildingController*>(&piece);
        return object && !Util::isBuilding(object->type);
    }

    // The footprint's centre is in the piece's own space and is carried into the world by its
    // matrix. The rise is added after that, so it is not scaled by the piece. The move must come
    // before the emission, or the bits would appear at the previous piece.
    static void emit(ParticleSystem& system, const MapPiece& piece, float rise, int count) {
        system.object().setPosition(piece.object().world() * Footprint(piece).center() + Vec2(0, rise));
        system.emit(count);
    }

    // Thins out the bits of a piece that is struck again and again. The frame counter is shared,
    // so a piece struck on every frame gives one bit in five frames, and all pieces struck on the
    // same frame chip together.
    void chip(const MapPiece& piece) const {
        constexpr int FramesBetweenBits = 5;
        if (Time::frame() % FramesBetweenBits == 0) scatter(piece, 1);
    }

    void scatter(const MapPiece& piece, int count) const {
        // Read anew each time, so a change of the leaf colour shows from the next scatter on.
        leaves->color = LoadAllAssets::Instance().getBlowingLeavesColor();
        emit(isDecoration(piece) ? *leaves : *rubble, piece, 0.9f, count);
    }

    // The counts grow with the footprint. A 3 by 3 building has size 6 and gives 18 bits of rubble
    // and 12 of dust, plus 9 of fireball if it has a smoke object; a decoration of that size gives
    // 18 leaves and 6 of dust.
    void burst(const MapPiece& piece) const {
        const int size = piece.width + piece.height;
        scatter(piece, 3 * size);
        emit(*dust, piece, 0, isDecoration(piece) ? size : 2 * size);
        const auto* object = dynamic_cast<const BuildingController*>(&piece);
        if (object && object->smokeObject) emit(*fireball, piece, 1, size + 3);
    }
};

// The order of -1 draws the flash beneath anything on the same layer whose order is 0 or more.
SpriteRenderer& addFlash(Object& parent, const char* picture, Color color) {
    SpriteRenderer& flash = addSprite(parent, sprite(picture));
    flash.color = color;
    flash.sortingLayer = LayerConstants::Layer_Sky;
    flash.sortingOrder = -1;
    return flash;
}

}  // namespace

void buildWreckage() {
    Object& object = Object::create("Wreckage");
    auto& wreckage = object.add<Wreckage>();
    wreckage.dust = addParticles(object, "Dust", Particles::puff());
    wreckage.dust->color = Color::hex(0xe9dcc4, 0.8f);
    wreckage.fireball = addParticles(object, "Fireball", Particles::explosion());
    wreckage.rubble = addParticles(object, "Rubble",
                                   flyingBits({sprite("fx/plank"), sprite("fx/brick")},
                                              {Color::hex(0xb9773f), Color::hex(0xd65f43), Color::hex(0xe8dcc6)}));
    // Leaves reuse the settings of the rubble but fall with a gravity of 4 instead of 20 and are
    // slowed by drag, so they flutter down. The changes must be made before the settings are
    // handed over.
    ParticleSettings leaves = flyingBits({sprite("fx/leaf")}, {Colors::White, Color::hex(0xcfcfcf)});
    leaves.gravity = {0, -4};
    leaves.drag = 2.5f;
    wreckage.leaves = addParticles(object, "Leaves", leaves);
}

// Adds the handler, a ring and a flash to the given object and starts their clip at once.
BlastEffectHandler& buildBlast(Object& object) {
    object.name = "Blast";
    auto& blast = object.add<BlastEffectHandler>();
    SpriteRenderer& ring = addFlash(object, "fx/shock", Color::hex(0xfff0c8));
    SpriteRenderer& flash = addFlash(object, "fx/blast", Color::hex(0xffd95e));
    flash.object().setLocalPosition({0, 0.8f});
    // The flash stays opaque until 0.12s and is gone at 0.35s, and the ring is gone at 0.5s. The
    // completion event at 0.55s therefore comes when nothing is visible any more. It captures the
    // handler by reference, which holds because the handler and the animator sit on the same
    // object.
    object.add<Animator>().play(Clip(0.55s)
                                    .scale(ring.object(), {{0s, 0.8f}, {0.5s, 4}})
                                    .alpha(ring, {{0s, 1}, {0.5s, 0}})
                                    .scale(flash.object(), {{0s, 1}, {0.18s, 2.8f}})
                                    .alpha(flash, {{0s, 1}, {0.12s, 1}, {0.35s, 0}})
                                    .event(0.55s, [&blast] { blast.animCompleted(); }));
    return blast;
}

// The ripple's clip has no completion event, unlike that of the blast. The drops live 0.7s at
// most, so they are gone before the ripple ends at 1.2s.
waterSplashController& buildWaterSplash(Object& object) {
    object.name = "Splash";
    auto& splash = object.add<waterSplashController>();
    SpriteRenderer& ripple = addFlash(object, "fx/ripple", Colors::White);
    object.add<Animator>().play(
        Clip(1.2s).scale(ripple.object(), {{0s, 0.3f}, {1.2s, 1.7f}}).alpha(ripple, {{0s, 1}, {1.2s, 0}}));
    // The burst of 12 equals the particle limit, so one splash fills the system. The controller
    // keeps a reference to it.
    splash.system = addParticles(object, "Drops",
                                 {.pictures = {sprite("fx/droplet")},
                                  .colors = {Colors::White, Color::hex(0xc6efff)},
                                  .burst = 12,
                                  .duration = 0.05s,
                                  .lifetime = {0.5f, 0.7f},
                                  .speed = {3.5f, 6},
                                  .direction = {55, 125},
                                  .gravity = {0, -16},
                                  .size = {0.18f, 0.32f},
                                  .maxParticles = 12});
    return splash;
}

}  // namespace zephrun
