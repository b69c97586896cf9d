#pragma once

#include "village/objects/BuildingType.h"
#include "village/objects/PieceTemplate.h"

namespace zephrun {

class BuildingController;

using BuildingTemplate = PieceTemplate<BuildingController, BuildingType>;

/// One kind of map object of a level.
struct BuildingDetail {
    BuildingType type;
    BuildingTemplate obj;
    Sprite icon;
    Sprite damagedIcon;
};

}  // namespace zephrun
