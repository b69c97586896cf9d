#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/scene/Time.h"

namespace platform {

struct RoutineTask;

/// What a routine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };
    Kind kind;
    float seconds = 0;
};

inline Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// A wait that the time scale does not stop.
inline Wait realTime(Seconds time) {
    return {Wait::Kind::RealTime, time.count()};
}

/// Timed behaviour as a coroutine, started with Component::startRoutine. It can `co_await` a duration (`0.5s`),
/// nextFrame(), endOfFrame(), realTime(), a Tween, or another Routine, which then runs as a part of this one.
///
/// A routine outlives the call that made it: take arguments by value (other objects as Ref), and never make one
/// from a capturing lambda. Build aggregates and lambdas in a statement before the `co_await` that uses them;
/// GCC 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    Handle handle_;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        explicit Pause(Wait wait) : wait(wait) {}
        void await_suspend(Handle routine) const;
        Wait wait;
    };
    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle routine) const noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait wait) { return Pause(wait); }
    Pause await_transform(Seconds time) { return Pause({Wait::Kind::GameTime, time.count()}); }
    Routine await_transform(Routine&& inner) { return std::move(inner); }
    /// Anything else that knows how to be waited for, such as a Tween.
    template <class T>
    auto await_transform(const T& thing) -> decltype(thing.finished()) {
        return thing.finished();
    }

    RoutineTask* task = nullptr;
    Handle caller;
    std::exception_ptr error;
};

/// Observes a started routine. An empty handle is not running, and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool running() const;
    void stop();
    /// Makes the handle awaitable: waits until the routine has ended or was stopped.
    Routine finished() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace platform
