#pragma once

#include "platform/draw/Color.h"
#include "platform/scene/Object.h"

namespace platform {

/// Looks at the world from its object's position.
class Camera : public Component {
public:
    /// The camera enabled last, or none.
    static Camera* main();

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    Color background = Colors::Black;

    float aspect() const;
    /// The part of the world in view.
    Rect view() const;
    Affine worldToScreen() const;
    Vec2 worldToScreen(Vec2 point) const { return worldToScreen() * point; }
    Vec2 screenToWorld(Vec2 point) const { return worldToScreen().undo(point); }
    /// Viewport points are fractions of the screen.
    Vec2 worldToViewport(Vec2 point) const;
    Vec2 screenToViewport(Vec2 point) const;

protected:
    void onEnable() override;
};

}  // namespace platform
