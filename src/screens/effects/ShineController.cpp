/*
 * Moves a shine across a button by changing its offset from a routine that repeats while the
 * effect is enabled.
 */
#include "screens/effects/ShineController.h"

#include "platform/motion/Tween.h"
#include "platform/ui/Shine.h"

namespace zephrun {

namespace {

constexpr float BeforeButton = -1, PastButton = 1;

}  // namespace

void ShineController::onEnable() {
    effector->offset = BeforeButton;
}

void ShineController::enableShineEffect(bool enable) {
    isEffectRunning = enable;
    effector->offset = BeforeButton;
    if (enable) shineEffect();
}

// The sweep runs as a tween apart from the routine, so both must be ended before a new start, or
// two would write the same offset. While the effect is off, this only puts the shine back before
// the button.
void ShineController::shineEffect() {
    rutine.stop();
    killTweens(*effector);
    rutine = startRoutine(ShineEffectRutine());
}

Routine ShineController::ShineEffectRutine() {
    const auto move = [shine = effector](float offset) { shine->offset = offset; };
    // The offset is reset before each sweep and once more when the loop ends, so the shine rests
    // out of sight.
    for (move(BeforeButton); isEffectRunning; move(BeforeButton)) {
        // With an interval of 2s the sweep takes 1s, and the shine then waits 1s past the button.
        tweenValue(*effector, BeforeButton, PastButton, repeatInterval / 2, move).ease(Ease::Linear);
        co_await repeatInterval;
    }
}

}  // namespace zephrun
