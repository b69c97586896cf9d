/*
 * Sets up the attack's pooled effects and its path finder. The small builders each turn an object
 * that they are given into one effect and return its main component. buildAttackEffects hands them
 * to the pools as functions, so building is left to whoever calls a pool's source.
 */
#include "attack/effects/FactoryDestroyedControler.h"
#include "attack/effects/GameObjectPooling.h"
#include "attack/effects/LightningStrike.h"
#include "attack/effects/TextAdder.h"
#include "attack/paths/PathFinding.h"
#include "attack/paths/PathRequestManager.h"
#include "core/base/LayerConstants.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "scenes/attack/AttackScene.h"
#include "scenes/map/MapEffects.h"
#include "village/grid/Grid.h"

namespace zephrun {

namespace {

// The sprite sits on a child, so the picture can be moved or turned apart from the object that
// carries the controller.
FactoryDestroyedControler& debris(Object& object) {
    auto& piece = object.add<FactoryDestroyedControler>();
    piece.buildingSprite = object.addChild("Picture").add<SpriteRenderer>();
    return piece;
}

SpriteRenderer& flash(Object& parent, std::string_view name, Color color) {
    auto& renderer = parent.addChild("Flash").add<SpriteRenderer>(sprite(name));
    renderer.color = color;
    renderer.sortingLayer = LayerConstants::Layer_Sky;
    return renderer;
}

// Three flashes share one clip of 0.4 seconds and are all invisible at its end: the bolt and the
// ring have faded to 0, and the glow has shrunk to 0. A change of length has to move these last
// keys too.
LightningStrike& lightning(Object& object) {
    SpriteRenderer& ring = flash(object, "fx/shock", Theme::Highlight);
    SpriteRenderer& glow = flash(object, "fx/glow", Color::hex(0xfff9c9));
    SpriteRenderer& bolt = flash(object, "fx/bolt", Colors::White);
    // The negative width at 0.16 seconds mirrors the bolt, which makes it seem to flicker between
    // shapes.
    object.add<Animator>().play(
        Clip(0.4s)
            .squash(bolt.object(), {{0s, {1, 2.4f}}, {0.1s, {2, 2.2f}}, {0.16s, {-1.6f, 2.2f}}, {0.24s, {1.8f, 2.2f}}})
            .alpha(bolt, {{0s, 0.3f}, {0.06s, 1}, {0.28s, 1}, {0.4s, 0}})
            .scale(glow.object(), {{0s, 1}, {0.12s, 8}, {0.4s, 0}})
            .scale(ring.object(), {{0s, 0}, {0.1s, 0.3f}, {0.4s, 3.4f}})
            .alpha(ring, {{0s, 1}, {0.2s, 1}, {0.4s, 0}}));

    auto& strike = object.add<LightningStrike>();
    // The sparks live 0.4 seconds at the longest, no longer than the clip.
    strike.system = object.add<ParticleSystem>(ParticleSettings{.pictures = {sprite("fx/spark")},
                                                                .colors = {Theme::Highlight, Colors::White},
                                                                .burst = 14,
                                                                .lifetime = {0.25f, 0.4f},
                                                                .speed = {6, 12},
                                                                .direction = {10, 170},
                                                                .size = {0.5f, 0.9f},
                                                                .rotation = {0, 360}});
    strike.system->sortingLayer = LayerConstants::Layer_Sky;
    return strike;
}

// The clip scales the outer object but moves and fades the riser inside it, so the position given
// to the outer object is left alone. Both labels lie on the riser and therefore rise and fade
// alike.
Floatingtext& floatingText(Object& object) {
    auto& text = object.add<Floatingtext>();
    Object& riser = box(object, "Riser", sized({0, 0}));
    auto& fade = riser.add<Group>();
    text.picText = withIcons(label(riser, sized({420, 56}), 38));
    text.normalText = withIcons(label(riser, sized({520, 56}), 38));
    // The completion event comes at 1.5 seconds, just when the fade reaches 0; an earlier one
    // would report the end while the text still shows. The captured reference means the component
    // itself, so it outlasts this function.
    object.add<Animator>().play(Clip(1.5s)
                                    .scale(object, {{0s, 0.2f}, {0.15s, 1.25f}, {0.3s, 1}})
                                    .position(riser, {{0s, {0, 20}}, {1.5s, {0, 110}}})
                                    .alpha(fade, {{0s, 1}, {1.1s, 1}, {1.5s, 0}})
                                    .event(1.5s, [&text] { text.AnimComplete(); }));
    return text;
}

}  // namespace

void buildAttackEffects() {
    auto& pools = Object::create("Effect pools").add<GameObjectPooling>();
    pools.factoryObjectList.source = debris;
    pools.blastObjectList.source = buildBlast;
    pools.waterSplashList.source = buildWaterSplash;
    pools.lightiningStrikes.source = lightning;

    // The texts get a canvas of their own directly under the root, with its own place in the
    // canvas order.
    auto& texts = screenCanvas(Object::root(), "Floating texts", CanvasOrder::FloatingTexts).object().add<TextAdder>();
    texts.pool.source = floatingText;
    texts.noCoinsTextColor = Color::hex(0xff6b5e);
    texts.CoinsColor = Theme::Highlight;
    texts.greenColor = Color::hex(0x9df06a);

    // Path finding joins the object that already carries the grid instead of getting a new one.
    Object& grid = Grid::Instance().object();
    grid.add<PathFinding>();
    grid.add<PathRequestManager>();
}

}  // namespace zephrun
