#pragma once

#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace platform {

class Control;
class Drawable;
class Text;

/// The screen canvases as the pointer and the eye meet them.
namespace Interface {

/// The topmost thing that stops a pointer at the screen point, or none.
Drawable* hit(Vec2 point);
bool isUnderPointer();
/// Whether the latest press landed on the interface, which may have changed since.
bool pressWasCaught();

struct Reachable {
    Control* control;
    /// A screen point at which a tap reaches it.
    Vec2 point;
};
/// Every interactable control that a tap would reach now.
std::vector<Reachable> reachableControls();
/// Every text that shows now, from the bottom to the top.
std::vector<Text*> visibleTexts();

/// Hands this frame's input to the controls. For the runtime.
void step();

}  // namespace Interface
}  // namespace platform
