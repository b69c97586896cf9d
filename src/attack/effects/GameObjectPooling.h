#pragma once

#include "core/base/Runtime.h"
#include "platform/scene/Pool.h"

namespace zephrun {

class BlastEffectHandler;
class FactoryDestroyedControler;
class LightningStrike;
class waterSplashController;

/// The pools of short-lived effects. Whoever takes one places and shows it; it gives itself back.
class GameObjectPooling : public Component {
public:
    static GameObjectPooling& Instance() { return *instance; }

    /// The scene gives each its template.
    Pool<FactoryDestroyedControler> factoryObjectList;
    Pool<BlastEffectHandler> blastObjectList;
    Pool<waterSplashController> waterSplashList;
    Pool<LightningStrike> lightiningStrikes;
    int maxPoolSize = 25;

    FactoryDestroyedControler& getFactoryObject();
    BlastEffectHandler& getBlastObject();
    waterSplashController& getWaterSplashObject();
    LightningStrike& getLightningStrikeObject();
    void addFactoryObjectBackToPool(FactoryDestroyedControler& obj);
    void addBlastObjectBackToPool(BlastEffectHandler& obj);
    void addWaterSplashObjectBackToPool(waterSplashController& obj);
    void addLighningStrikeObjectBackToPool(LightningStrike& obj);

protected:
    void onAttach() override { instance = this; }
    void onStart() override;

private:
    static inline Ref<GameObjectPooling> instance;
};

}  // namespace zephrun
