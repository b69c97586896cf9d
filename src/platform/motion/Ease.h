#pragma once

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce };

/// Maps progress from 0 to 1 onto the curve.
float eased(Ease ease, float progress);

}  // namespace platform
