/*
 * Chains scale tweens in coroutines, where each step waits for the one before.
 */
#include "core/base/Popups.h"

#include "platform/motion/Tween.h"

namespace zephrun {

Routine popIn(Ref<Object> panel) {
    co_await scaleTo(*panel, 1.1f, 0.3s);
    co_await scaleTo(*panel, 1.0f, 0.1s);
}

Routine popInMessage(Ref<Object> panel) {
    co_await scaleTo(*panel, 1.0f, 0.1s);
    co_await scaleTo(*panel, 1.1f, 0.1s);
    co_await scaleTo(*panel, 1.0f, 0.1s);
}

Routine popOut(Ref<Object> panel) {
    co_await scaleTo(*panel, 0.0f, 0.1s);
}

void shrinkAtOnce(Object& panel) {
    // A tween left running could write its own scale over the zero.
    killTweens(panel);
    panel.setScale(0);
}

}  // namespace zephrun
