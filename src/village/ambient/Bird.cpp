/*
 * Gives a bird its first heading and its flight, with phases of three seconds each.
 */
#include "village/ambient/Bird.h"

#include "core/base/AnimatorConstants.h"
#include "platform/data/Random.h"
#include "platform/motion/Animator.h"

namespace zephrun {

void Bird::CustomStart() {
    appear(isBirdonCamera ? 145 : Random::integer(0, 360));
}

void Bird::CustomUpdate() {
    // The speed is 2.5 when straight and 3.75 when turning. The animator is told only when the
    // phase changes.
    if (fly(movementSpeed * (animChange ? 1.5f : 1), 3s, 3s)) anim->setInteger(AnimatorConstants::State, animChange);
}

}  // namespace zephrun
