#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace platform {

/// A trigger shape in its object's local coordinates. Contacts arise only between a moving collider and a standing
/// one, and go to the components of both objects. Those under a screen canvas never meet those in the world.
class Collider : public Component {
public:
    enum class Body { Standing, Moving };
    /// A convex polygon of three to eight corners, or a circle around a single point.
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
    };

    static Shape circle(float radius, Vec2 center = Vec2(0));
    static Shape box(Vec2 size, Vec2 center = Vec2(0));
    /// An octagon, as a range on isometric ground needs.
    static Shape ellipse(Vec2 radii, Vec2 center = Vec2(0));
    static Shape polygon(std::vector<Vec2> corners);

    explicit Collider(Shape shape, Body body = Body::Standing);

    const Shape& shape() const { return shape_; }
    Rect bounds() const { return object().world().bounds(localBounds_); }
    bool contains(Vec2 worldPoint) const;

protected:
    void onCreate() override;

private:
    friend class Physics;

    Shape shape_;
    Rect localBounds_;
    Body body_;
    bool onScreen_ = false;
};

class Physics {
public:
    /// Every live collider of the world under the point, in the order of their creation.
    static std::vector<Collider*> collidersAt(Vec2 worldPoint);

    /// For the runtime.
    static void stepContacts();
    static void stepTaps();

private:
    static void findContacts(Collider& mover);
};

}  // namespace platform
