/*
 * Flies a pooled gift icon to the panel and passes its reward on. If the panel is free, the icon
 * claims it, turns once and then jumps; if it is busy, the icon jumps first and waits there at
 * scale 0.
 */
#include "attack/powers/PowerText.h"

#include "attack/powers/PowerAddder.h"
#include "platform/motion/Tween.h"

namespace zephrun {

namespace {

constexpr float StartScale = 0.3f;

}  // namespace

void PowerText::setData(Object& jumpToPositon, Vec2 startPostion, const InGameGiftReward& gift) {
    object().setPosition(startPostion);
    jumpToPos = jumpToPositon;
    reward = gift;
}

void PowerText::onEnable() {
    object().setScale(StartScale);
    reward.showOn(*powerIconAnimator);
    startRoutine(fly());
}

Routine PowerText::fly() {
    if (PowerAddder::isAnimationRunning) co_await jumpToPanel();
    while (PowerAddder::isAnimationRunning) co_await nextFrame();
    // Nothing waits between the last check of the flag and this claim, so two icons cannot both
    // take the panel.
    PowerAddder::Instance().animate();

    // Once round, like a coin on its edge.
    const auto turn = [this, size = object().scale().y](float angle) {
        // At size 0.3 the width goes from 0.3 through 0 to -0.3, the mirrored side, and back.
        object().setScale({size * std::cos(angle), size});
    };
    const Tween turning = tweenValue(*this, 0, 2 * Pi, 0.5s, turn);
    co_await turning;
    if (!isJumpDone) co_await jumpToPanel();
    AnimComplete();
}

Routine PowerText::jumpToPanel() {
    constexpr float JumpHeight = 220;
    scaleTo(object(), 1.0f, 0.5s);
    co_await jumpTo(object(), jumpToPos->position(), JumpHeight, 1, 1s);
    object().setScale(0);
    isJumpDone = true;
}

void PowerText::AnimComplete() {
    // Reset for the icon's next use from the pool.
    isJumpDone = false;
    PowerAddder::Instance().animComplete(reward);
    PowerAddder::Instance().AddTextObjectBackToPool(*this);
}

}  // namespace zephrun
