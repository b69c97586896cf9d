#pragma once

#include "platform/scene/Geometry.h"

/// The window in interface units. Screen points, for the pointer, the camera and canvases alike, are in these units,
/// from the bottom left. The screen is at least 1280 x 720 of them, and grows along one axis with the window's shape.
namespace platform::Screen {

inline constexpr Vec2 ReferenceSize{1280, 720};

Vec2 size();
inline Rect rect() {
    return {Vec2(0), size()};
}
Vec2 pixels();
float pixelsPerUnit();
/// The screen point of a pixel counted from the top left, and back.
Vec2 fromPixel(Vec2 pixel);
Vec2 toPixel(Vec2 point);

void resize(Vec2 pixels);

}  // namespace platform::Screen
