/*
 * Builds and reshapes the tree, in which each parent owns its children and a hidden root owns the
 * top objects. Every object caches whether it is active and doomed; after a switch, a move or a
 * destroy, updateActive works these out again from the parent downwards. It reports changed
 * components to LifeCycle, and its callers hold an Assembly so that callbacks wait until the whole
 * subtree is up to date.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/scene/LifeCycle.h"
#include "platform/scene/Template.h"

namespace platform {

Object& Object::root() {
    static Object top("");
    return top;
}

Object& Object::create(std::string name) {
    return root().addChild(std::move(name));
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must be set before onAttach and changed, which reach the object through it.
    added.object_ = this;
    added.onAttach();
    LifeCycle::changed(added);
    return added;
}

Object& Object::addChild(std::string childName) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent_ = this;
    child.active_ = active_;
    child.doomed_ = doomed_;
    return child;
}

Object* Object::parent() const {
    return parent_ == &root() ? nullptr : parent_;
}

std::unique_ptr<Object> Object::detach() {
    // Leaves parent_ pointing at the old parent; setParent replaces it.
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::setParent(Object* newParent, Keep keep) {
    if (doomed_) return;
    if (!newParent) newParent = &root();
    for (const Object* above = newParent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(name + " cannot become its own child");
    }
    // Read before the move, because the new parent gives the same local placement another world
    // position.
    const Vec2 where = position();
    std::unique_ptr<Object> self = detach();
    newParent->children_.push_back(std::move(self));
    parent_ = newParent;
    touch();
    if (keep == Keep::WorldPosition) setPosition(where);
    const Assembly together;
    updateActive();
}

Object* Object::find(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->doomed_) continue;
        if (child->name == childName) return child.get();
        // Searches depth first: a match below an earlier child wins over a later sibling.
        if (Object* found = child->find(childName)) return found;
    }
    return nullptr;
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    const Assembly together;
    updateActive();
}

void Object::updateActive() {
    // Doom only spreads downwards and is never taken back.
    doomed_ |= parent_->doomed_;
    const bool active = activeSelf_ && parent_->active_ && !doomed_;
    if (std::exchange(active_, active) != active) {
        for (const auto& component : components_) {
            if (!active) component->stopAllRoutines();
            LifeCycle::changed(*component);
        }
    } else if (!doomed_) {
        // The children depend on this object's flags alone, so nothing below can have changed. A
        // doomed object goes on even if it was inactive already, because its children must still
        // be marked.
        return;
    }
    for (const auto& child : children_) child->updateActive();
}

void Object::destroy() {
    if (std::exchange(doomed_, true)) return;
    LifeCycle::doom(*this);
    const Assembly together;
    updateActive();
}

void Object::keepAcrossScenes() {
    kept_ = true;
    // A top object is left alone, as setParent would move it behind its siblings.
    if (parent()) setParent(nullptr);
}

}  // namespace platform
