/*
 * Converts between world units, screen units and fractions of the screen, with the camera's object
 * at the centre.
 */
#include "platform/draw/Camera.h"

#include "platform/draw/Screen.h"

namespace platform {

namespace {

Ref<Camera> latest;

}

Camera* Camera::main() {
    return latest;
}

void Camera::onEnable() {
    latest = this;
}

float Camera::aspect() const {
    return Screen::size().x / Screen::size().y;
}

Rect Camera::view() const {
    return Rect{object().position(), object().position()}.grown(Vec2(aspect(), 1) * orthographicSize);
}

Affine Camera::worldToScreen() const {
    // Screen units per world unit: a screen 720 high with orthographicSize 5 shows 10 world units,
    // so the zoom is 72.
    const float zoom = Screen::size().y / (2 * orthographicSize);
    return Affine::of(Screen::size() / 2.0f - object().position() * zoom, 0, Vec2(zoom));
}

Vec2 Camera::worldToViewport(Vec2 point) const {
    return screenToViewport(worldToScreen(point));
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    return point / Screen::size();
}

}  // namespace platform
