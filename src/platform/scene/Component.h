#pragma once

#include <functional>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {

class Collider;
class Drawable;
class Object;

/// A piece of behaviour on an Object, made by Object::add.
///
/// Its life: created (at once, or when its object first becomes active), enabled, started before its first step,
/// stepped while enabled, disabled, destroyed at the end of a frame. An exception out of any of these calls is
/// reported as a fault and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    /// The component's own switch. It does not stop routines or delayed calls.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object that is not being destroyed.
    bool isLive() const;

    /// Runs the routine's first step inside this call. It stops for good when the object is deactivated or
    /// destroyed, and does not start on an inactive object.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++routineEpoch_; }

    /// Calls back after game time. The call survives deactivation, but not destruction.
    void callAfter(Seconds delay, std::function<void()> call);
    void cancelDelayedCalls() { ++callEpoch_; }

    virtual Drawable* asDrawable() { return nullptr; }

protected:
    /// Inside Object::add, even on an inactive object; no field is filled yet.
    virtual void onAttach() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    /// After the contacts, once a frame while time runs.
    virtual void onFixedStep() { idle_ |= FixedStep; }
    virtual void onStep() { idle_ |= Step; }
    virtual void onLateStep() { idle_ |= LateStep; }
    virtual void onDisable() {}
    /// Only for a component that was created.
    virtual void onDestroy() {}

    /// The game went to the background (true) or came back.
    virtual void onPause(bool /*paused*/) {}

    /// Contacts of a Collider on the same object. A contact stays from the frame after it began.
    virtual void onContactBegin(Collider& /*other*/) {}
    virtual void onContactStay(Collider& /*other*/) {}
    virtual void onContactEnd(Collider& /*other*/) {}
    /// A press that began on this object's Collider, clear of the interface, was released over it.
    virtual void onColliderTapped() {}

private:
    friend class LifeCycle;
    friend class Object;
    friend class Physics;
    friend class Scheduler;
    friend struct RoutineTask;

    /// A step that is not overridden marks itself idle and is not called again.
    enum Phase : unsigned char { FixedStep = 1, Step = 2, LateStep = 4, AllPhases = 7 };

    Object* object_ = nullptr;
    unsigned routineEpoch_ = 0;
    unsigned callEpoch_ = 0;
    unsigned char idle_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool toldEnabled_ = false;
    bool started_ = false;
    bool listed_ = false;
};

}  // namespace platform
