#pragma once

#include "core/base/Runtime.h"
#include "village/objects/FirePostionData.h"

namespace zephrun {

/// Shows the first `count` of a building's fires or plumes, and hides the rest.
void showFirst(int count, const std::vector<Ref<ParticleSystem>>& effects);

/// A building's three plumes of smoke, and the tint of one that is no target.
class SmokeHandler : public Component {
public:
    std::vector<Ref<ParticleSystem>> smokeList;
    Color color;

    void setsmokePostionData(const FirePostionData& places);
    Color getColor(const SpriteRenderer* sprite) const;
    /// The look of a damaged building.
    void enableAll(SpriteRenderer* sprite) const;
    void setSmokeAsPerHealth(float health, float maxHealth, SpriteRenderer* sprite) const;

protected:
    void onEnable() override { showFirst(0, smokeList); }
    void onDisable() override;
};

}  // namespace zephrun
