#pragma once

#include <functional>

#include "platform/ui/Control.h"

namespace platform {

/// Makes its object's rectangle tappable. While held, the object and all below it sink a little.
class Button : public Control {
public:
    explicit Button(std::function<void()> click = {}) : onClick(std::move(click)) {}

    std::function<void()> onClick;
    std::function<void()> onPress;
    /// Follows every press, wherever the pointer is by then and even when the button has been hidden.
    std::function<void()> onRelease;
    bool sinks = true;

    void affect(PaintState& state) const override;
    void pointerDown() override;
    void pointerUp(bool tapped) override;

private:
    bool held_ = false;
};

}  // namespace platform
