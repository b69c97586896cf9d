#pragma once

#include "platform/scene/Geometry.h"

union SDL_Event;

namespace platform {

/// Posts what a mouse, touch or keyboard event means to Input. `pixelsPerPoint` is the display's density.
void postSdlInput(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace platform
