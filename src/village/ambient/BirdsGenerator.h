#pragma once

#include "core/base/Singleton.h"
#include "village/ambient/Bird.h"
#include "village/ambient/ButterFly.h"

namespace zephrun {

/// Makes the birds and butterflies once, and moves them.
class BirdsGenerator : public Singleton<BirdsGenerator> {
public:
    int maxBirds = 0, maxButterFlys = 0;
    Template<Bird> bird1, bird2;
    Template<ButterFly> butterFly1, butterFly2;
    /// The box in which they live.
    float ClampMinX = 0, ClampMaxX = 0, ClampMinY = 0, ClampMaxY = 0;
    std::vector<Ref<Bird>> birdsPool;
    std::vector<Ref<ButterFly>> butterFlyPool;

    Rect box() const { return {{ClampMinX, ClampMinY}, {ClampMaxX, ClampMaxY}}; }
    /// Makes one creature a frame.
    void customStart() { startRoutine(makeCreatures()); }
    void CustomUpate();
    void enableFlies(bool enable);

private:
    Routine makeCreatures();
};

}  // namespace zephrun
