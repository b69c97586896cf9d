/*
 * Shows a torn-off building or decoration circling up the tornado, then returns it to the pool.
 * The picture is set first; enabling starts the spiral and the fade, and onStep keeps the drawing
 * order right meanwhile. isActive marks a flight that has not been returned yet, so that a disable
 * in mid-flight can be told from the return itself.
 */
#include "attack/effects/FactoryDestroyedControler.h"

#include "attack/Attack.h"
#include "attack/effects/GameObjectPooling.h"
#include "attack/tornado/TornadoMover.h"
#include "core/util/Util.h"
#include "platform/data/Random.h"
#include "platform/draw/SpriteRenderer.h"
#include "village/grid/Grid.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingType.h"

namespace zephrun {

namespace {

constexpr float BuildingWidth = 2.8f, DecorationWidth = 1.6f;

// The longer side becomes `width`: a picture of 140 by 70 at width 2.8 gets scale 0.02. The offset
// is scaled likewise, which puts the picture's centre on the parent's origin.
void fitTo(SpriteRenderer& renderer, float width) {
    if (!renderer.sprite) return;
    const Rect picture = renderer.sprite->rect();
    const float scale = width / std::max(picture.size().x, picture.size().y);
    renderer.object().setScale(scale);
    renderer.object().setLocalPosition(-picture.center() * scale);
}

}  // namespace

void FactoryDestroyedControler::setBuildingType(BuildingType kind, Color color) {
    setSprite(LoadAllAssets::Instance().getBuildingIcon(kind, true), color);
    // Set after setSprite, which resets the type to B_None and fits the picture to the decoration
    // width.
    type = kind;
    if (Util::isBuilding(kind)) fitTo(*buildingSprite, BuildingWidth);
}

void FactoryDestroyedControler::setSprite(const Sprite& sp, Color color) {
    type = BuildingType::B_None;
    buildingSprite->sprite = sp;
    buildingSprite->color = color;
    fitTo(*buildingSprite, DecorationWidth);
}

void FactoryDestroyedControler::onEnable() {
    resetPostion();
    buildingSprite->color = Colors::White;
    startRoutine(startAnim());
}

void FactoryDestroyedControler::onDisable() {
    killTweens(object());
    killTweens(*buildingSprite);
    // Hidden with the tornado, it would show again in the next attack.
    if (std::exchange(isActive, false)) callAfter(0s, [this] { returnToPool(); });
}

Routine FactoryDestroyedControler::startAnim() {
    constexpr Vec2 Radius{2.2f, 0.7f}, Rise{0, 5.5f};
    constexpr float Turns = 3;
    isActive = true;
    const Seconds time(Random::real(1.8f, 2.5f));
    spiral(object(), Radius, Turns, Rise, time).ease(Ease::Linear);
    // The spiral has the same duration, so waiting for the fade covers both.
    co_await fadeTo(*buildingSprite, 0, time).ease(Ease::InQuad);
    returnToPool();
}

void FactoryDestroyedControler::onStep() {
    if (!Attack::isPlaying()) return returnToPool();
    const TornadoMover& tornado = TornadoMover::Instance();
    // Cancels the parent's rotation so that the picture stays upright.
    object().setRotation(-object().parent()->rotation());
    buildingSprite->sortingLayer = tornado.SortingLayer;
    if (const ANode* cell = Grid::Instance().NodeFromWorldPointToIsoPoint(object().position())) {
        buildingSprite->sortingOrder = TornadoMover::sortingOrderOn(*cell) + 1;
    }
    // On the near half of its orbit it passes in front of the funnel, however high it is.
    const float x = object().localPosition().x;
    // Moving right means the near half. This must follow the order taken from the cell, since it
    // overrides it.
    if (x > std::exchange(lastX, x)) buildingSprite->sortingOrder = tornado.SortingOrder + 2;
}

void FactoryDestroyedControler::returnToPool() {
    isActive = false;
    GameObjectPooling::Instance().addFactoryObjectBackToPool(*this);
}

}  // namespace zephrun
