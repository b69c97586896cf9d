#pragma once

#include "attack/defences/DefenceController.h"

namespace zephrun {

/// On the collider by which a defence is touched.
class EditDefenceTouchHandler : public Component {
public:
    Ref<DefenceController> parent;

    void CustomOnMouseDown() const { parent->CustomOnMouseDown(); }
    void CustomOnMouseDrag() const { parent->CustomOnMouseDrag(); }
    void CustomOnMouseUp() const { parent->CustomOnMouseUp(false); }
};

}  // namespace zephrun
