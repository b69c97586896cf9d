/*
 * Draws a coloured outline around a sprite for as long as the component is enabled, and does
 * nothing if the object has no renderer.
 */
#pragma once

#include "core/base/Runtime.h"
#include "platform/draw/SpriteRenderer.h"

namespace zephrun {

/// Outlines the sprite of its object while it is enabled.
class extraHandler : public Component {
public:
    Color color{1, 0.9215686f, 0.0156863f, 1};

protected:
    void onEnable() override {
        spriteRenderer = object().get<SpriteRenderer>();
        outline(true);
    }
    // Setting the outline again at each step lets a change of color show while the component stays
    // enabled.
    void onStep() override { outline(true); }
    void onDisable() override { outline(false); }

private:
    void outline(bool on) const {
        constexpr float Width = 0.05f;
        if (!spriteRenderer) return;
        spriteRenderer->outlineWidth = on ? Width : 0;
        spriteRenderer->outlineColor = color;
    }

    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace zephrun
