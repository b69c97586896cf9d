#pragma once

#include "platform/draw/Drawable.h"

namespace platform {

/// Something of the interface that the pointer can work: the topmost at a point gets the press, and keeps the
/// pointer until the release. Its object's name is its name for the test driver.
class Control : public Drawable {
public:
    /// A control that is not interactable still blocks the pointer.
    bool interactable = true;

    bool catchesPointer(Vec2 point) const override { return object().rect().contains(point); }

    virtual void pointerDown() {}
    /// `tapped`: released over the control, without having become a list's drag.
    virtual void pointerUp(bool /*tapped*/) {}
};

}  // namespace platform
