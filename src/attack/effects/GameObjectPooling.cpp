/*
 * Keeps four pools of effects under one object. onStart begins to fill them, the getters take from
 * them, and the add methods share giveBack, which also brings an effect home.
 */
#include "attack/effects/GameObjectPooling.h"

#include "attack/effects/FactoryDestroyedControler.h"
#include "attack/effects/LightningStrike.h"
#include "village/ambient/waterSplashController.h"
#include "village/objects/BlastEffectHandler.h"

namespace zephrun {

namespace {

constexpr int Blasts = 10, Splashes = 10, Strikes = 20;

// Effect needs a resetPostion of its own, and what that resets differs: a torn-off object clears
// its local position, a lightning strike its world position.
template <class Effect>
void giveBack(Pool<Effect>& pool, Effect& effect, Object& home) {
    pool.giveBack(effect);
    effect.object().setParent(&home, Keep::LocalPlacement);
    // Comes after the change of parent, because a local position is measured from the parent that
    // the effect has at that moment.
    effect.resetPostion();
}

}  // namespace

void GameObjectPooling::onStart() {
    // maxPoolSize sizes this pool alone; the others use the constants above.
    startRoutine(factoryObjectList.fill(object(), maxPoolSize));
    startRoutine(blastObjectList.fill(object(), Blasts));
    startRoutine(waterSplashList.fill(object(), Splashes));
    startRoutine(lightiningStrikes.fill(object(), Strikes));
}

FactoryDestroyedControler& GameObjectPooling::getFactoryObject() {
    return factoryObjectList.take(object());
}

BlastEffectHandler& GameObjectPooling::getBlastObject() {
    return blastObjectList.take(object());
}

waterSplashController& GameObjectPooling::getWaterSplashObject() {
    return waterSplashList.take(object());
}

LightningStrike& GameObjectPooling::getLightningStrikeObject() {
    return lightiningStrikes.take(object());
}

void GameObjectPooling::addFactoryObjectBackToPool(FactoryDestroyedControler& obj) {
    giveBack(factoryObjectList, obj, object());
}

void GameObjectPooling::addBlastObjectBackToPool(BlastEffectHandler& obj) {
    giveBack(blastObjectList, obj, object());
}

void GameObjectPooling::addWaterSplashObjectBackToPool(waterSplashController& obj) {
    giveBack(waterSplashList, obj, object());
}

void GameObjectPooling::addLighningStrikeObjectBackToPool(LightningStrike& obj) {
    giveBack(lightiningStrikes, obj, object());
}

}  // namespace zephrun
