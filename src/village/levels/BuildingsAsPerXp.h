#pragma once

#include "village/camera/Envirnonment.h"
#include "village/levels/BuildingDetail.h"

namespace zephrun {

/// A level's catalogue: all that its map is made of.
struct BuildingsAsPerXp {
    int xp = 0;
    /// The five buildings come first, in the build menu's order.
    std::vector<BuildingDetail> buildings;
    Sprite bg;
    Vec2 bgPosition{0};
    Rect cameraBounds;
    /// What shows beyond the background.
    Color seaColor;
    std::string defaultDataFileName;
    Template<Object> staticObjects;
    Color tornadoColor, blowingLeaves;
    Envirnonment environMent = Envirnonment::None;
    Sprite dustImage;
    bool hasFlies = false;
    Template<Object> seaObject;
    std::shared_ptr<Bundle> myAssetBundle;
    /// The map data, kept once it has been unpacked.
    Json mapData;
};

}  // namespace zephrun
