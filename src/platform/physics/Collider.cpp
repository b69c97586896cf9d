/*
 * Finds which colliders touch and which are tapped, and tells the components of the objects
 * concerned. Colliders enter a shared roster on creation. stepContacts() tests moving colliders
 * against standing ones, compares the result with the contacts kept from the last step, and calls
 * begin, stay or end on both sides. stepTaps() remembers the colliders under a press and reports a
 * tap to those that contain the pointer at release. Both rest on overlap(), which has Box2D
 * measure the distance between two placed shapes.
 */
#include "platform/physics/Collider.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace platform {

namespace {

// One pair over several steps. `touching` is worked out anew in each step, and `fresh` is true
// only in the step that added the pair.
struct Contact {
    Ref<Collider> mover, trigger;
    bool fresh;
    bool touching;
};

Roster<Collider> colliders;
std::vector<Contact> contacts;
std::vector<Ref<Collider>> pressedOn;

/// A shape in world coordinates, as Box2D's distance query takes it.
struct Placed {
    Placed(const Collider::Shape& shape, const Affine& world)
        : count(static_cast<int>(shape.points.size())), radius(shape.radius * glm::length(world.x)) {
        for (int i = 0; i < count; ++i) {
            const Vec2 point = world * shape.points[i];
            points[i].Set(point.x, point.y);
        }
    }
    explicit Placed(Vec2 point) : points{{point.x, point.y}}, count(1), radius(0) {}

    b2Vec2 points[b2_maxPolygonVertices];
    int count;
    float radius;
};

bool overlap(const Placed& a, const Placed& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.points, a.count, a.radius);
    input.proxyB.Set(b.points, b.count, b.radius);
    // The points are in world coordinates already, so neither side is transformed again.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 1e-4f;
}

void noteContact(Collider& mover, Collider& trigger) {
    const auto known = std::ranges::find_if(
        contacts, [&](const Contact& contact) { return contact.mover == &mover && contact.trigger == &trigger; });
    if (known == contacts.end()) {
        contacts.push_back({mover, trigger, true, true});
    } else {
        known->touching = true;
    }
}

template <class Call>
void tellComponents(Object& object, Call call) {
    // The size is read anew in each round, as a called component may change the list.
    for (size_t i = 0; i < object.components().size(); ++i) {
        if (Component& component = *object.components()[i]; component.isLive()) {
            guarded(typeid(component), [&] { call(component); });
        }
    }
}

}  // namespace

Collider::Shape Collider::circle(float radius, Vec2 center) {
    return {{center}, radius};
}

Collider::Shape Collider::box(Vec2 size, Vec2 center) {
    const Rect rect{center - size / 2.0f, center + size / 2.0f};
    return {{rect.min, rect.at(Anchor::BottomRight), rect.max, rect.at(Anchor::TopLeft)}};
}

Collider::Shape Collider::ellipse(Vec2 radii, Vec2 center) {
    Shape shape;
    // Eight points are the most a collider takes. They lie on the ellipse, so the octagon they
    // make is slightly smaller than it.
    for (int corner = 0; corner < 8; ++corner) shape.points.push_back(center + directionOf(45.0f * corner) * radii);
    return shape;
}

Collider::Shape Collider::polygon(std::vector<Vec2> corners) {
    return {std::move(corners)};
}

Collider::Collider(Shape shape, Body body) : shape_(std::move(shape)), body_(body) {
    // Placed copies the points into an array of b2_maxPolygonVertices, which more of them would
    // overrun.
    if (shape_.points.empty() || shape_.points.size() > b2_maxPolygonVertices) {
        throw std::logic_error("a collider has one to eight points");
    }
    localBounds_ = {shape_.points.front(), shape_.points.front()};
    for (const Vec2 point : shape_.points) {
        localBounds_ = {glm::min(localBounds_.min, point), glm::max(localBounds_.max, point)};
    }
    // A circle has a single point, so without its radius the box would have no area.
    localBounds_ = localBounds_.grown(Vec2(shape_.radius));
}

void Collider::onCreate() {
    const Canvas* canvas = object().getInParents<Canvas>();
    onScreen_ = canvas && canvas->space() == Canvas::Space::Screen;
    colliders.add(*this);
}

bool Collider::contains(Vec2 worldPoint) const {
    // The cheap box test comes first and spares points outside it the distance query.
    return bounds().contains(worldPoint) && overlap({shape_, object().world()}, Placed(worldPoint));
}

std::vector<Collider*> Physics::collidersAt(Vec2 worldPoint) {
    std::vector<Collider*> hits;
    colliders.forEach([&](Collider& collider) {
        if (!collider.onScreen_ && collider.isLive() && collider.contains(worldPoint)) hits.push_back(&collider);
    });
    return hits;
}

void Physics::findContacts(Collider& mover) {
    const Rect reach = mover.bounds();
    const Placed shape(mover.shape_, mover.object().world());
    colliders.forEach([&](Collider& trigger) {
        // Screen and world colliders use different coordinates and are never paired. Two moving
        // colliders do not meet either, since only standing ones act as triggers.
        if (trigger.body_ == Collider::Body::Standing && trigger.onScreen_ == mover.onScreen_ && trigger.isLive() &&
            reach.overlaps(trigger.bounds()) && overlap(shape, {trigger.shape_, trigger.object().world()})) {
            noteContact(mover, trigger);
        }
    });
}

void Physics::stepContacts() {
    // findContacts() sets `touching` again for pairs that still meet and adds new ones as fresh,
    // so a pair left at false has parted.
    for (Contact& contact : contacts) contact.fresh = contact.touching = false;
    colliders.forEach([](Collider& mover) {
        if (mover.body_ == Collider::Body::Moving && mover.isLive() && !mover.object().world().isFlat())
            findContacts(mover);
    });
    for (const Contact& contact : contacts) {
        Collider* mover = contact.mover;
        Collider* trigger = contact.trigger;
        // A handler called for an earlier contact may have destroyed either side. Such a pair gets
        // no end call and is gone after the next step at the latest.
        if (!mover || !trigger) continue;
        // A pair that meets in steps 1 to 3 gets begin, stay, stay, then a single end in step 4,
        // after which it is erased.
        const auto call = !contact.touching ? &Component::onContactEnd
                          : contact.fresh   ? &Component::onContactBegin
                                            : &Component::onContactStay;
        tellComponents(trigger->object(), [&](Component& component) { (component.*call)(*mover); });
        tellComponents(mover->object(), [&](Component& component) { (component.*call)(*trigger); });
    }
    std::erase_if(contacts, [](const Contact& contact) { return !contact.touching; });
}

void Physics::stepTaps() {
    if (!Camera::main() || (!Input::pressed() && !Input::released())) return;
    const Vec2 point = Camera::main()->screenToWorld(Input::pointer());
    // The list is emptied before any handler runs, so a press counts for one release at most. A
    // new press without a release drops the old list untapped.
    for (Collider* collider : std::exchange(pressedOn, {})) {
        if (!Input::released() || !collider || !collider->contains(point)) continue;
        tellComponents(collider->object(), [](Component& component) { component.onColliderTapped(); });
    }
    // Comes after the taps, so that a release and a new press in the same frame are both handled.
    if (!Input::pressed() || Interface::pressWasCaught()) return;
    for (Collider* collider : collidersAt(point)) pressedOn.emplace_back(collider);
}

}  // namespace platform
