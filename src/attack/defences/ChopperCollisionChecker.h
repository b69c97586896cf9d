#pragma once

#include "attack/defences/DefenceController.h"
#include "attack/tornado/TornadoMover.h"
#include "platform/physics/Collider.h"

namespace zephrun {

/// On the range of a defence: tells it when the tornado is inside.
class ChopperCollisionChecker : public Component {
public:
    Ref<DefenceController> callback;

protected:
    void onContactBegin(Collider& /*other*/) override { callback->enteredInRange(); }
    void onContactStay(Collider& other) override {
        if (other.object().tag == TornadoMover::Tag) callback->TornadoDetectedInRange();
    }
    void onContactEnd(Collider& /*other*/) override { callback->exitFromRange(); }
};

}  // namespace zephrun
