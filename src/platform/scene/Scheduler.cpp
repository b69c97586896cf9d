/*
 * Resumes coroutines and makes delayed calls at fixed points of a frame. A started routine runs at
 * once to its first wait; Pause records in the task which coroutine goes on and when, and step or
 * endFrame resumes it once that is due. Nested routines share one task and pass control down and
 * back up among themselves. Stopping only marks a task, and endFrame frees it.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"

namespace platform {

namespace {

/// Sums of frames miss round times by a hair.
constexpr double Tolerance = 1e-4;

struct DelayedCall {
    Ref<Component> owner;
    unsigned epoch;
    int64_t since;
    double due;
    std::function<void()> call;
};

std::vector<std::shared_ptr<RoutineTask>> tasks;
std::vector<DelayedCall> calls;

bool gameTimeReached(double due) {
    // Without the first test, something already within reach of its time would still run while the
    // time scale is 0.
    return Time::delta() > 0 && Time::now() + Tolerance >= due;
}

bool isDue(const RoutineTask& task) {
    // Even a wait of 0 seconds lasts until a later frame.
    if (task.waitsSince == Time::frame()) return false;
    switch (task.waitsFor) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameTime: return gameTimeReached(task.due);
        case Wait::Kind::RealTime: return Time::realNow() + Tolerance >= task.due;
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

/// Routines started meanwhile have taken their first step already, and wait for the next pass.
template <class Test>
void resumeThose(Test due) {
    // Goes by index because a resumed routine may start another, which can move the vector's
    // elements; the task itself stays in its place on the heap.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (RoutineTask& task = *tasks[i]; !task.isOver() && due(task)) task.resume();
    }
}

Routine untilOver(RoutineHandle handle) {
    while (handle.running()) co_await nextFrame();
}

}  // namespace

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner(owner), epoch(owner.routineEpoch_), outermost(std::move(routine)), innermost(outermost.handle()) {
    innermost.promise().task = this;
}

bool RoutineTask::isOver() const {
    return stopped || !owner || owner->routineEpoch_ != epoch || outermost.handle().done();
}

void RoutineTask::resume() {
    const Component& culprit = *owner;
    innermost.resume();
    // An exception climbs through the awaiting routines by their await_resume; what none of them
    // catches ends in the outermost promise and is rethrown here, inside guarded.
    if (outermost.handle().done()) guarded(typeid(culprit), [this] { outermost.await_resume(); });
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    RoutineTask* task = handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    // The caller may have stopped its own task; the inner routine then never begins.
    if (task->isOver()) return std::noop_coroutine();
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Routine::promise_type::Pause::await_suspend(Handle routine) const {
    RoutineTask& task = *routine.promise().task;
    task.innermost = routine;
    task.waitsFor = wait.kind;
    task.waitsSince = Time::frame();
    // A real-time wait of 0.5s begun in frame 60 is due at 1.5, thus in frame 90.
    task.due = (wait.kind == Wait::Kind::RealTime ? Time::realNow() : Time::now()) + wait.seconds;
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Handle routine) const noexcept {
    const promise_type& promise = routine.promise();
    // The outermost routine has no caller, so control returns to RoutineTask::resume.
    if (!promise.caller || promise.task->isOver()) return std::noop_coroutine();
    return promise.caller;
}

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && !task->isOver();
}

void RoutineHandle::stop() {
    // A routine that stops itself still runs on to its next suspension.
    if (const auto task = task_.lock()) task->stopped = true;
}

Routine RoutineHandle::finished() const {
    return untilOver(*this);
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    const auto task = tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
    task->resume();
    return RoutineHandle(task);
}

void Scheduler::callAfter(Component& owner, Seconds delay, std::function<void()> call) {
    calls.push_back({owner, owner.callEpoch_, Time::frame(), Time::now() + delay.count(), std::move(call)});
}

void Scheduler::makeDueCalls() {
    for (size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& delayed = calls[i];
        const Component* owner = delayed.owner;
        if (!owner || owner->callEpoch_ != delayed.epoch || owner->object().isBeingDestroyed()) {
            delayed.call = nullptr;
        } else if (delayed.since != Time::frame() && gameTimeReached(delayed.due)) {
            // The function is moved out before it runs, since it may add to calls and leave
            // `delayed` dangling.
            guarded(typeid(*owner), std::exchange(delayed.call, nullptr));
        }
    }
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::step() {
    makeDueCalls();
    resumeThose(isDue);
}

void Scheduler::endFrame() {
    resumeThose([](const RoutineTask& task) { return task.waitsFor == Wait::Kind::EndOfFrame; });
    // Only here is a routine freed: none is running now.
    std::erase_if(tasks, [](const auto& task) { return task->isOver(); });
}

void Scheduler::clear() {
    // Destroys the coroutines at once, so this must not be called from within one.
    tasks.clear();
    calls.clear();
}

}  // namespace platform
