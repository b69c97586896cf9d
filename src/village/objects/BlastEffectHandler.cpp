/*
 * Returns a finished explosion to its pool instead of destroying it.
 */
#include "village/objects/BlastEffectHandler.h"

#include "attack/effects/GameObjectPooling.h"

namespace zephrun {

void BlastEffectHandler::animCompleted() {
    GameObjectPooling::Instance().addBlastObjectBackToPool(*this);
}

}  // namespace zephrun
