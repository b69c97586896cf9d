#pragma once

#include "village/objects/BuildingController.h"

namespace zephrun {

/// On the collider by which a map object is touched.
class EditBuildingTouchHandler : public Component {
public:
    Ref<BuildingController> parent;

    void CustomOnMouseDown() const { parent->CustomOnMouseDown(); }
    void CustomOnMouseDrag() const { parent->CustomOnMouseOver(); }
    void CustomOnMouseUp() const { parent->CustomOnMouseUp(false); }
};

}  // namespace zephrun
