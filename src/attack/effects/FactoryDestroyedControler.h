#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class BuildingType;

/// Something torn from the ground. Once shown, it whirls up the tornado and fades.
class FactoryDestroyedControler : public Component {
public:
    BuildingType type{};
    Ref<SpriteRenderer> buildingSprite;

    void setBuildingType(BuildingType kind, Color color);
    void setSprite(const Sprite& sp, Color color);
    void resetPostion() { object().setLocalPosition(Vec2(0)); }

protected:
    void onEnable() override;
    void onStep() override;
    void onDisable() override;

private:
    Routine startAnim();
    void returnToPool();

    bool isActive = false;
    float lastX = 0;
};

}  // namespace zephrun
