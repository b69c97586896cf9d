/*
 * Turns changes of components and objects into callbacks, and runs the steps of each frame.
 * Changes gather in waiting until the outermost Assembly closes, which creates components and then
 * tells them of their switches. Those enabled join stepping, which start prunes and run walks once
 * per phase. Destroyed objects stay in doomed, still reachable, until destroyDoomed tells and
 * frees them.
 */
#include "platform/scene/LifeCycle.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Template.h"

namespace platform {

namespace {

/// Components that have not yet heard of a change. An assembly that opens while another's components are being told
/// works on the end of the list.
std::vector<Ref<Component>> waiting;
size_t assemblyStart = 0;
int assemblyDepth = 0;

/// Enabled components that still have steps to take, in the order of their enabling.
std::vector<Ref<Component>> stepping;
std::vector<Ref<Object>> doomed;

void call(Component& component, void (Component::*member)()) {
    guarded(typeid(component), [&] { (component.*member)(); });
}

}  // namespace

Assembly::Assembly() {
    LifeCycle::beginAssembly();
}

Assembly::~Assembly() {
    LifeCycle::endAssembly();
}

void LifeCycle::beginAssembly() {
    if (assemblyDepth++ == 0) assemblyStart = waiting.size();
}

void LifeCycle::endAssembly() {
    if (--assemblyDepth > 0) return;
    // The depth is already 0 here, so a callback that opens an Assembly overwrites assemblyStart;
    // hence the copy. With 3 entries waiting, the inner one starts at 3, tells its own and shrinks
    // the list back to 3.
    const size_t first = assemblyStart;
    // Two passes, so that every onCreate of the batch has run before its first onEnable.
    for (const auto tell : {create, tellSwitch}) {
        for (size_t i = first; i < waiting.size(); ++i) {
            if (Component* component = waiting[i]) tell(*component);
        }
    }
    waiting.resize(first);
}

void LifeCycle::changed(Component& component) {
    const Assembly assembly;
    waiting.emplace_back(component);
}

void LifeCycle::create(Component& component) {
    if (component.created_ || !component.object().active()) return;
    component.created_ = true;
    call(component, &Component::onCreate);
}

void LifeCycle::tellSwitch(Component& component) {
    create(component);
    const bool live = component.isLive();
    // Compares with what was last told, not with each change: switched off and on again within one
    // Assembly, a component is listed twice but hears nothing.
    if (std::exchange(component.toldEnabled_, live) == live) return;
    if (live && !std::exchange(component.listed_, true)) stepping.emplace_back(component);
    call(component, live ? &Component::onEnable : &Component::onDisable);
}

void LifeCycle::start() {
    std::erase_if(stepping, [](const Ref<Component>& component) {
        // Once all three base steps have run, idle_ is 1 + 2 + 4 = 7 and the component leaves the
        // list.
        if (component) component->listed_ = component->toldEnabled_ && component->idle_ != Component::AllPhases;
        return !component || !component->listed_;
    });
    run({}, nullptr);
}

void LifeCycle::run(Component::Phase phase, void (Component::*step)()) {
    // Goes by index because calls may append; a component enabled during this phase is started and
    // stepped in the same pass.
    for (size_t i = 0; i < stepping.size(); ++i) {
        Component* component = stepping[i];
        if (!component || !component->toldEnabled_) continue;
        if (!std::exchange(component->started_, true)) call(*component, &Component::onStart);
        // Asked again because onStart may have disabled the component.
        if (step && component->toldEnabled_ && !(component->idle_ & phase)) call(*component, step);
    }
}

void LifeCycle::fixedStep() {
    run(Component::FixedStep, &Component::onFixedStep);
}

void LifeCycle::step() {
    run(Component::Step, &Component::onStep);
}

void LifeCycle::lateStep() {
    run(Component::LateStep, &Component::onLateStep);
}

void LifeCycle::pause(bool paused) {
    for (Component* component : Object::root().getAllInChildren<Component>()) {
        if (component->toldEnabled_) guarded(typeid(*component), [&] { component->onPause(paused); });
    }
}

void LifeCycle::doom(Object& object) {
    doomed.emplace_back(object);
}

void LifeCycle::tellDestroyed(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Clearing created_ keeps onDestroy to one call when both an object and its parent were
        // doomed.
        if (std::exchange(component.created_, false)) call(component, &Component::onDestroy);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) tellDestroyed(*object.children_[i]);
}

void LifeCycle::destroyDoomed() {
    // All hear of it before any is freed, so that they can still reach each other.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i]) tellDestroyed(*object);
    }
    for (Object* object : doomed) {
        // Dropping the returned pointer frees the object and all below it; a doomed child of a
        // freed parent then reads as none.
        if (object) object->detach();
    }
    doomed.clear();
}

void LifeCycle::destroyScene(bool keptToo) {
    {
        // Holds the callbacks back until the loop ends, since they could change the list of
        // children being walked. The block closes it before anything is freed.
        const Assembly together;
        for (const auto& object : Object::root().children()) {
            if (keptToo || !object->kept_) object->destroy();
        }
    }
    destroyDoomed();
}

}  // namespace platform
