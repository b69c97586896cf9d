#pragma once

#include <functional>
#include <vector>

#include "platform/draw/Color.h"
#include "platform/motion/Ease.h"
#include "platform/scene/Object.h"

namespace platform {

class Graphic;
struct TweenState;

/// Observes a running change of one value; `co_await` it, or forget it. A tween runs on game time, also on an
/// inactive object, and ends with its target. It replaces an earlier tween of the same property of that target.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// OutQuad unless set.
    Tween ease(Ease ease) const;
    Tween delay(Seconds time) const;
    Tween loop(int times = Forever, Loop kind = Loop::Restart) const;
    /// Goes on at time scale 0.
    Tween unscaled() const;
    Tween onComplete(std::function<void()> call) const;

    bool running() const;
    /// Stops where it is.
    void kill() const;
    /// Jumps to its end.
    void complete() const;
    Routine finished() const;

private:
    std::weak_ptr<TweenState> state_;
};

Tween scaleTo(Object& target, Vec2 scale, Seconds time);
Tween scaleTo(Object& target, float scale, Seconds time);
/// To a world position (a screen point, in the interface).
Tween moveTo(Object& target, Vec2 position, Seconds time);
/// To an anchored position, which outside the interface is the local position.
Tween slideTo(Object& target, Vec2 anchoredPosition, Seconds time);
/// On a smooth curve from where it is through the world points.
Tween moveAlong(Object& target, std::vector<Vec2> path, Seconds time);
/// To a world position in `hops` arcs of the given height.
Tween jumpTo(Object& target, Vec2 position, float height, int hops, Seconds time);
/// To a local rotation in degrees, without taking the short way round.
Tween rotateTo(Object& target, float degrees, Seconds time);
/// Circles out from the local position up to `radius` and back in, while `rise` is added over the whole time.
Tween spiral(Object& target, Vec2 radius, float turns, Vec2 rise, Seconds time);

/// Springs out by `punch` and swings back to rest; `vibrato` is in swings a second, and `elasticity` from 0 to 1 is how
/// far it swings the other way.
Tween punchScale(Object& target, Vec2 punch, Seconds time, int vibrato = 10, float elasticity = 1);
Tween punchPosition(Object& target, Vec2 punch, Seconds time, int vibrato = 10, float elasticity = 1);
/// Jitters at random, fading out.
Tween shakeScale(Object& target, float strength, Seconds time, int vibrato = 10);

Tween fadeTo(Graphic& target, float alpha, Seconds time);
Tween colorTo(Graphic& target, Color color, Seconds time);
/// Any other number. It lasts as long as `owner` and replaces nothing.
Tween tweenValue(const Tracked& owner, float from, float to, Seconds time, std::function<void(float)> apply);

/// Stops, or jumps to the end of, every tween of the object, graphic or owner.
void killTweens(const Tracked& target);
void completeTweens(const Tracked& target);

/// Moves every tween on by a frame. For the runtime.
void stepTweens();

}  // namespace platform
