/*
 * Passes a component's switches to LifeCycle, and its routines and delayed calls to Scheduler.
 */
#include "platform/scene/Component.h"

#include "platform/scene/LifeCycle.h"
#include "platform/scene/Scheduler.h"

namespace platform {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) LifeCycle::changed(*this);
}

bool Component::isLive() const {
    return enabled_ && object_->active();
}

RoutineHandle Component::startRoutine(Routine routine) {
    // On an inactive object the routine is dropped and the handle is empty; enabled_ is not asked.
    return object_->active() ? Scheduler::start(*this, std::move(routine)) : RoutineHandle();
}

void Component::callAfter(Seconds delay, std::function<void()> call) {
    Scheduler::callAfter(*this, delay, std::move(call));
}

}  // namespace platform
