/*
 * Keeps the window's size in pixels and the scale between pixels and interface units, from which
 * the conversions follow.
 */
#include "platform/draw/Screen.h"

#include "platform/scene/Object.h"

namespace platform::Screen {

namespace {

Vec2 windowPixels = ReferenceSize;
float unit = 1;

}  // namespace

Vec2 size() {
    return windowPixels / unit;
}

Vec2 pixels() {
    return windowPixels;
}

float pixelsPerUnit() {
    return unit;
}

Vec2 fromPixel(Vec2 pixel) {
    return Vec2(pixel.x, windowPixels.y - pixel.y) / unit;
}

Vec2 toPixel(Vec2 point) {
    return {point.x * unit, windowPixels.y - point.y * unit};
}

void resize(Vec2 pixels) {
    // At least one pixel a side keeps the scale above 0.
    pixels = glm::max(pixels, Vec2(1));
    if (std::exchange(windowPixels, pixels) == pixels) return;
    // A window of 1920 x 1200 takes the smaller of 1.5 and 1.67, so the screen is 1280 x 800
    // units.
    unit = std::min(pixels.x / ReferenceSize.x, pixels.y / ReferenceSize.y);
    Object::root().touch();
}

}  // namespace platform::Screen
