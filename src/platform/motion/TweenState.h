#pragma once

#include "platform/motion/Tween.h"

namespace platform {

/// A running tween. Internal to the runtime.
struct TweenState {
    /// What it changes. A target has one tween of each but Value.
    enum class Property { Value, Position, Scale, Rotation, Color };

    /// `apply` takes the eased progress.
    static Tween start(const Tracked& target, Property property, Seconds time, std::function<void(float)> apply,
                       bool returnsToRest = false);
    /// Ends the target's tween of that property, so that a new one can read the value to start from.
    static void makeWay(const Tracked& target, Property property);

    bool isOver() const { return ended || !target; }
    void step();
    void finish();
    void kill();

    Ref<const Tracked> target;
    Property property;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float duration;
    /// When it was started, in game and in real time.
    double started, reallyStarted;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Tween::Loop loopKind = Tween::Loop::Restart;
    bool unscaled = false;
    /// A punch or a shake: however it ends, it leaves its target at rest.
    bool returnsToRest = false;
    bool ended = false;
};

}  // namespace platform
