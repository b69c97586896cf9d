/*
 * Turns a building's health into a number of visible plumes and a tint. The plumes are switched
 * through showFirst, and outside the village only the start of the component touches them. The
 * tint is written to the caller's sprite in either case.
 */
#include "village/objects/SmokeHandler.h"

#include "core/engine/GameEngine.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/ParticleSystem.h"
#include "village/objects/HealthBand.h"

namespace zephrun {

// The count runs down past zero: 2 with three effects gives on, on, off. A null entry still uses
// up its place.
void showFirst(int count, const std::vector<Ref<ParticleSystem>>& effects) {
    for (ParticleSystem* effect : effects) {
        if (effect) effect->object().setActive(count > 0);
        --count;
    }
}

void SmokeHandler::setsmokePostionData(const FirePostionData& places) {
    // A list of places shorter than smokeList makes at() throw.
    for (size_t i = 0; i < smokeList.size(); ++i) smokeList[i]->object().setLocalPosition(places.postions.at(i));
}

void SmokeHandler::onDisable() {
    if (GameEngine::isInVillage()) showFirst(0, smokeList);
}

Color SmokeHandler::getColor(const SpriteRenderer* sprite) const {
    return sprite ? sprite->color : color;
}

void SmokeHandler::enableAll(SpriteRenderer* sprite) const {
    if (GameEngine::isInVillage()) showFirst(static_cast<int>(smokeList.size()), smokeList);
    if (sprite) sprite->color = Colors::White;
}

void SmokeHandler::setSmokeAsPerHealth(float health, float maxHealth, SpriteRenderer* sprite) const {
    if (smokeList.empty()) return;
    const std::optional<int> plumes = healthBand(health, maxHealth);
    // Health that yields no band leaves the plumes as they were, but the tint still follows.
    if (plumes && GameEngine::isInVillage()) showFirst(*plumes, smokeList);
    if (sprite) sprite->color = color;
}

}  // namespace zephrun
