/*
 * Keeps the list of running tweens and moves them on by the clock. A start appends a TweenState,
 * which the list owns, and hands back a Tween with only a weak pointer; setters, kill and complete
 * go through change(), which skips a tween that is over. stepTweens() turns elapsed time into
 * progress, passes it eased to apply, and afterwards drops what has ended. Ending only sets a
 * flag, so callbacks may end or start tweens while the list is walked.
 */
#include "platform/motion/TweenState.h"
#include "platform/scene/Guard.h"

namespace platform {

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

template <class Change>
void change(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock(); tween && !tween->isOver()) change(*tween);
}

template <class Visit>
void forTweensOf(const Tracked& target, Visit visit) {
    // Callbacks may append tweens, so the count is fixed beforehand and elements are reached by
    // index: growth moves the pointers in the vector, not the states they own.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (TweenState& tween = *tweens[i]; tween.target == &target && !tween.ended) visit(tween);
    }
}

Routine untilOver(Tween tween) {
    while (tween.running()) co_await nextFrame();
}

}  // namespace

Tween TweenState::start(const Tracked& target, Property property, Seconds time, std::function<void(float)> apply,
                        bool returnsToRest) {
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(TweenState{.target = target,
                                                                             .property = property,
                                                                             .apply = std::move(apply),
                                                                             .duration = time.count(),
                                                                             .started = Time::now(),
                                                                             .reallyStarted = Time::realNow(),
                                                                             .returnsToRest = returnsToRest})));
}

void TweenState::makeWay(const Tracked& target, Property property) {
    forTweensOf(target, [property](TweenState& tween) {
        if (tween.property == property) tween.kill();
    });
}

void TweenState::step() {
    if (!unscaled && Time::delta() == 0) return;
    // The frame of its start counts, so that it is done when a wait of the same length ends.
    const double passed =
        unscaled ? Time::realNow() - reallyStarted + Time::FrameSeconds : Time::now() - started + Time::delta();
    // The small addition absorbs rounding. With frames of 0.02 s, a 0.1 s tween stepped from its
    // first frame gets 0.08 + 0.02 on the fifth step and ends there.
    const double elapsed = passed - delay + 1e-4;
    if (elapsed < 0) return;
    // A duration of 0 must end here, before the division below. Forever is -1 and needs its own
    // test, since elapsed time would at once exceed the negative product.
    if (duration <= 0 || (loops != Tween::Forever && elapsed >= duration * loops)) return finish();
    double round = 0;
    // With a duration of 2, 5 s are 2.5 rounds: round is 2 and progress 0.5. Yoyo runs the odd
    // rounds backwards.
    const auto progress = static_cast<float>(std::modf(elapsed / duration, &round));
    const bool backwards = loopKind == Tween::Loop::Yoyo && std::fmod(round, 2) == 1;
    apply(eased(ease, backwards ? 1 - progress : progress));
}

void TweenState::finish() {
    // Set before the calls, so that killing or completing this tween from inside them does
    // nothing.
    ended = true;
    // An even number of Yoyo rounds ends back at the start: 2 gives 0, 3 gives 1, and Forever,
    // being -1, gives 1.
    apply(loopKind == Tween::Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
    if (onComplete) onComplete();
}

void TweenState::kill() {
    ended = true;
    if (returnsToRest) apply(1);
}

Tween Tween::ease(Ease ease) const {
    change(state_, [ease](TweenState& tween) { tween.ease = ease; });
    return *this;
}

Tween Tween::delay(Seconds time) const {
    change(state_, [time](TweenState& tween) { tween.delay = time.count(); });
    return *this;
}

Tween Tween::loop(int times, Loop kind) const {
    change(state_, [=](TweenState& tween) {
        tween.loops = times;
        tween.loopKind = kind;
    });
    return *this;
}

Tween Tween::unscaled() const {
    change(state_, [](TweenState& tween) { tween.unscaled = true; });
    return *this;
}

Tween Tween::onComplete(std::function<void()> call) const {
    change(state_, [&call](TweenState& tween) { tween.onComplete = std::move(call); });
    return *this;
}

bool Tween::running() const {
    const auto tween = state_.lock();
    return tween && !tween->isOver();
}

void Tween::kill() const {
    change(state_, std::mem_fn(&TweenState::kill));
}

void Tween::complete() const {
    change(state_, std::mem_fn(&TweenState::finish));
}

Routine Tween::finished() const {
    return untilOver(*this);
}

void killTweens(const Tracked& target) {
    forTweensOf(target, std::mem_fn(&TweenState::kill));
}

void completeTweens(const Tracked& target) {
    forTweensOf(target, std::mem_fn(&TweenState::finish));
}

void stepTweens() {
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (TweenState& tween = *tweens[i]; !tween.isOver()) guarded(typeid(Tween), [&tween] { tween.step(); });
    }
    // Left until after the loop, as erasing inside it would shift the indices and destroy a state
    // still in use.
    std::erase_if(tweens, [](const auto& tween) { return tween->isOver(); });
}

}  // namespace platform
