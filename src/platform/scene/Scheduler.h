#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// One started routine with those that it awaits.
struct RoutineTask {
    RoutineTask(Component& owner, Routine routine);

    bool isOver() const;
    void resume();

    Ref<Component> owner;
    unsigned epoch;
    Routine outermost;
    /// Where it goes on.
    Routine::Handle innermost;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    int64_t waitsSince = 0;
    double due = 0;
    bool stopped = false;
};

/// Runs routines and delayed calls. Internal to the runtime.
class Scheduler {
public:
    static RoutineHandle start(Component& owner, Routine routine);
    static void callAfter(Component& owner, Seconds delay, std::function<void()> call);

    static void step();
    static void endFrame();
    static void clear();

private:
    static void makeDueCalls();
};

}  // namespace platform
