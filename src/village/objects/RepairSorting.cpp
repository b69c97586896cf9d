/*
 * Fades a building's repair effect in with its sound, and out again before hiding it. Both
 * directions share one routine handle, so a new fade replaces the pending one. Sorting reaches
 * sprites and particles, while fading reaches the sprites alone.
 */
#include "village/objects/RepairSorting.h"

#include "core/sound/SoundManager.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Tween.h"

namespace zephrun {

namespace {

constexpr Seconds FadeTime = 0.5s;

}

void RepairSorting::enableRepairing() {
    object().setActive(true);
    SoundManager::Play(SOUND::SOUND_REPAIRING);
    isEnding = false;
    // A fade-out still waiting would hide the effect at its last step, so it is stopped before the
    // fade-in starts.
    repairing.stop();
    repairing = startRoutine(constructing());
}

void RepairSorting::disableRepairing() {
    // The activity test comes first, so a hidden effect never sets isEnding; a second call during
    // the fade-out leaves it running.
    if (!object().active() || std::exchange(isEnding, true)) return;
    repairing.stop();
    repairing = startRoutine(disable());
}

void RepairSorting::fade(float alpha) {
    scaleTo(object(), 1.0f, FadeTime);
    for (const SpriteLayeringData& part : spriteSortingData) fadeTo(*part.sprite, alpha, FadeTime);
}

Routine RepairSorting::constructing() {
    co_await endOfFrame();
    fade(1);
}

Routine RepairSorting::disable() {
    fade(0);
    co_await FadeTime;
    object().setActive(false);
}

// Also when the whole village is cleared away in the middle of a repair.
void RepairSorting::onDisable() {
    if (SoundManager::Existing()) SoundManager::Stop(SOUND::SOUND_REPAIRING);
}

void RepairSorting::sortLayer(int SortingOrder, SortingLayer layer) const {
    for (const SpriteLayeringData& part : spriteSortingData) part.sort(SortingOrder, layer);
    for (const SpriteLayeringData& part : particleRenderes) part.sort(SortingOrder, layer);
}

}  // namespace zephrun
