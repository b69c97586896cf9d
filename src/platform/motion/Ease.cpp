/*
 * Computes each easing curve from a closed formula, with several Out curves made by mirroring an
 * In shape through 1 - f(1 - t).
 */
#include "platform/motion/Ease.h"

#include "platform/scene/Geometry.h"

namespace platform {

namespace {

float inBack(float t) {
    constexpr float Overshoot = 1.7f;
    // Pulls back below 0 before rising to 1: t = 0.3 gives about -0.08.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

}  // namespace

float eased(Ease ease, float t) {
    // Pins the ends to exactly 0 and 1, and holds them for progress outside the range.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return 1 - inBack(left);
        // The factor left shrinks the swing to nothing as t nears 1.
        case Ease::OutElastic: return 1 - left * std::exp(-5 * t) * std::cos(t * 6.5f * Pi);
        case Ease::OutBounce: return 1 - left * left * std::abs(std::cos(t * (1 + t) * 1.75f * Pi));
    }
    return t;
}

}  // namespace platform
