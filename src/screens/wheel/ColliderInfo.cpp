/*
 * Plays the spin sound when an object with the pointer's name touches this collider.
 */
#include "screens/wheel/ColliderInfo.h"

#include "core/sound/SoundManager.h"
#include "platform/physics/Collider.h"

namespace zephrun {

void ColliderInfo::onContactBegin(Collider& other) {
    if (other.object().name == PointerName) SoundManager::Play(SOUND::SOUND_SPIN_WHeel);
}

}  // namespace zephrun
