/*
 * Counts fixed frames and derives real and scaled time from them; a new scale counts from the next
 * advance.
 */
#include "platform/scene/Time.h"

namespace platform::Time {

namespace {

int64_t frames = 0;
double scaledSeconds = 0;
float timeScale = 1;
float frameDelta = 0;

}  // namespace

float delta() {
    return frameDelta;
}

double now() {
    return scaledSeconds;
}

double realNow() {
    // A product, not a running sum, so rounding does not pile up.
    return static_cast<double>(frames) * FrameSeconds;
}

int64_t frame() {
    return frames;
}

void setScale(float scale) {
    timeScale = scale;
}

float scale() {
    return timeScale;
}

void advance() {
    ++frames;
    frameDelta = FrameSeconds * timeScale;
    scaledSeconds += frameDelta;
}

}  // namespace platform::Time
