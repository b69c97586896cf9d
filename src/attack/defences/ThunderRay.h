#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class DefenceController;

/// A tesla's lightning, which stuns the tornado.
class ThunderRay : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<DefenceController> parent;

    /// The ray shows for three quarters of the stun's `time`, in seconds.
    void startRay(float time, Vec2 startPos, Vec2 endPos);

private:
    Routine flicker(Seconds beat);

    std::vector<Vec2> postions;
};

}  // namespace zephrun
