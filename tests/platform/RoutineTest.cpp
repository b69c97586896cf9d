/*
 * Checks coroutines, tweens, delayed calls and animators against the frame clock. Frames advance
 * time by a sixtieth of a second, so durations can be read as counts: 0.5s is 30 frames. Routines
 * and delayed calls belong to a component and tweens to a target object, and much here concerns
 * what happens when that owner or target is switched off, destroyed or held by the time scale.
 */
#include "platform/Stage.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"

namespace {

struct Routines : Stage {
    // The name is taken by value because the coroutine reads it after the wait, when the caller's
    // string may be gone.
    Routine noteAfter(Seconds wait, std::string name) {
        co_await wait;
        log.push_back(name + "@" + std::to_string(Time::frame() - firstFrame));
    }

    int64_t firstFrame = Time::frame();
    Ref<Object> object = Object::create("owner");
    Component& owner = object->add<Component>();
};

TEST_F(Routines, RunTheirFirstStepAtOnceAndAwaitEachOtherAndTweens) {
    // Static functions with parameters suit coroutines: parameters are kept in the coroutine's own
    // frame, while a lambda's captures stay in the lambda object and can be gone when it resumes.
    struct Script {
        static Routine play(Routines& test) {
            test.object->name = "begun";
            co_await test.noteAfter(0.5s, "inner");
            co_await scaleTo(*test.object, 2, 0.3s);
            test.object->tag = std::to_string(Time::frame() - test.firstFrame);
            co_await endOfFrame();
        }
    };
    const RoutineHandle handle = owner.startRoutine(Script::play(*this));
    // No frame has run yet, so the routine must have gone as far as its first wait inside the call
    // that started it.
    EXPECT_EQ(object->name, "begun");
    // 0.5s and 0.3s are 30 + 18 = 48 frames, and the wait for the end of the frame finishes within
    // the last of them.
    frames(48);
    EXPECT_THAT(log, ElementsAre("inner@30"));
    EXPECT_EQ(object->tag, "48");
    EXPECT_EQ(object->scale(), Vec2(2));
    EXPECT_FALSE(handle.running());
}

TEST_F(Routines, StopForGoodWhenTheirOwnerGoesEvenFromInside) {
    using Ending = void (*)(Object&);
    struct Script {
        static Routine inner(Object& object, Ending end, std::shared_ptr<int> steps) {
            co_await nextFrame();
            end(object);
            // The ending does not cut the running code short, so this still counts. The outer
            // routine must never resume, which leaves the total at 1.
            ++*steps;
        }
        static Routine outer(Object& object, Ending end, std::shared_ptr<int> steps) {
            co_await inner(object, end, steps);
            ++*steps;
        }
    };
    const Ending endings[] = {[](Object& o) { o.destroy(); }, [](Object& o) { o.setActive(false); },
                              [](Object& o) { o.setActive(false), o.setActive(true); },
                              [](Object& o) { o.get<Component>()->stopAllRoutines(); }};
    for (const Ending end : endings) {
        Object& victim = Object::create("victim");
        const auto steps = std::make_shared<int>(0);
        victim.add<Component>().startRoutine(Script::outer(victim, end, steps));
        frames(3);
        EXPECT_EQ(*steps, 1);
        // The coroutines hold copies of the pointer, so a count of 1 shows that both of their
        // frames were released.
        EXPECT_EQ(steps.use_count(), 1) << "the routine was not freed";
    }
}

TEST_F(Routines, DelayedCallsSurviveDeactivationButNotDestruction) {
    owner.startRoutine(noteAfter(0.1s, "routine"));
    owner.callAfter(0.1s, [this] { log.push_back("early"); });
    owner.callAfter(1s, [this] { log.push_back("late"); });
    object->setActive(false);
    // Time enough for the call due after 6 frames, but not for the one due after 60, which the
    // destruction then cancels.
    frames(30);
    object->destroy();
    frames(60);
    EXPECT_THAT(log, ElementsAre("early"));
}

TEST_F(Routines, TimeScaleZeroHoldsWaitsTweensAndAnimators) {
    owner.startRoutine(noteAfter(0.1s, "wait"));
    slideTo(*object, {6, 0}, 0.1s);
    object->add<Animator>().play(Clip(0.1s).event(0.1s, [this] { log.push_back("clip"); }));
    Time::setScale(0);
    frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(object->position(), Vec2(0));
    Time::setScale(1);
    // The 60 held frames counted for nothing, so the full 0.1s is still due: 6 frames more, hence
    // wait@66.
    frames(6);
    EXPECT_THAT(log, ElementsAre("wait@66", "clip"));
    EXPECT_EQ(object->position(), Vec2(6, 0));
}

TEST_F(Routines, ATweenEndsWithItsTargetAndReleasesWhoeverAwaitsIt) {
    Object& target = Object::create("target");
    const Tween tween = moveTo(target, {1, 1}, 10s).onComplete([this] { log.push_back("complete"); });
    // Waiting on the tween must end when its target goes, although the completion callback is not
    // called in that case.
    const RoutineHandle waiting = owner.startRoutine(tween.finished());
    frames(2);
    target.destroy();
    frames(2);
    EXPECT_FALSE(tween.running() || waiting.running());
    EXPECT_TRUE(log.empty());
}

TEST_F(Routines, OverlappingPunchesAndShakesLeaveTheirTargetAtRest) {
    object->setPosition({3, 4});
    for (int i = 0; i < 5; ++i) {
        // A punch lasts 18 frames and a new one starts after 5, so they overlap. One that took the
        // displaced position for the resting place would leave the object off its mark.
        punchPosition(*object, {0, 1}, 0.3s, 40);
        shakeScale(*object, 1, 0.2s);
        frames(5);
        EXPECT_NE(object->position(), Vec2(3, 4));
    }
    // The last punch began 5 frames ago, so its 18 are over well within these.
    frames(20);
    EXPECT_EQ(object->position(), Vec2(3, 4));
    EXPECT_EQ(object->scale(), Vec2(1));
}

TEST_F(Routines, AnAnimatorPlaysOneClipPerParameterAndRaisesEventsEachRound) {
    const auto note = [this](const char* name) { return [this, name] { log.push_back(name); }; };
    auto& animator = object->add<Animator>();
    animator.when("State", 1, Clip(0.5s).loop().event(0.25s, note("round")))
        .when("State", 2, Clip(0.1s).scale(*object, {{0.1s, 3}}).then(Clip().event(0s, note("then"))))
        .when("Flip", 4, Clip().event(0s, note("flip")))
        .onTrigger("Open", Clip(1s).event(0.5s, [this] { object->destroy(); }).event(1s, note("too late")));
    // Both parameters play side by side. The looping clip raises its event at frames 15 and 45,
    // which makes two rounds in the 60 frames before the state changes.
    animator.setInteger("State", 1);
    animator.setInteger("Flip", 4);
    frames(30);
    // Setting the value it already has must not replay the clip, so "flip" is logged once.
    animator.setInteger("Flip", 4);
    frames(30);
    animator.setInteger("State", 2);
    frames(30);
    EXPECT_EQ(object->scale(), Vec2(3));
    animator.setTrigger("Open");
    // The object is destroyed halfway through this clip, so the event at its end must not be
    // raised.
    frames(90);
    EXPECT_THAT(log, ElementsAre("flip", "round", "round", "then"));
    EXPECT_FALSE(object);
}

}  // namespace
