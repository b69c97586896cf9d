#pragma once

#include <array>

#include "core/base/Runtime.h"
#include "platform/draw/Drawable.h"

namespace zephrun {

/// Draws the funnel as a stack of spinning bands. It sways, trails behind its foot, and grows darker, faster and
/// taller with the tornado's strength.
class TornadoFunnel : public Graphic {
public:
    /// The dust at the foot, which gives the funnel its colour and is sorted with it.
    Ref<ParticleSystem> body;
    /// The cloud at the top, which the funnel carries.
    Ref<Object> crown;
    std::array<Sprite, 2> solidBands;
    Sprite looseBand, rim, dust, shadow, bolt;
    /// What circles around it.
    std::vector<Sprite> flecks;
    Ref<Graphic> leaves;

    void draw(Painter& painter) override;

protected:
    void onEnable() override;
    void onLateStep() override;

private:
    /// The middle and the scale of the band at a share of the height.
    Vec2 axisAt(float height) const;
    float widthAt(float height) const;
    Color shadeAt(float height) const;
    void drawFlat(Painter& painter, const Sprite& picture, Vec2 center, float scale, float degrees, Color tint) const;
    void drawOutline(Painter& painter) const;
    void drawBands(Painter& painter) const;
    void drawFlecks(Painter& painter, bool inFront) const;
    void drawLightning(Painter& painter) const;

    /// From 0 at the starting strength to 1 at the highest.
    float anger = 0;
    float size = 0;
    /// From 0 to 1, while a tesla holds it.
    float daze = 0;
    /// Seconds of spinning; they run faster as it grows.
    float phase = 0;
    Vec2 lean{0}, lastPosition{0};
};

}  // namespace zephrun
