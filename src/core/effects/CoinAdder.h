#pragma once

#include "core/base/Singleton.h"
#include "core/effects/CoinAnimController.h"
#include "core/effects/EffectType.h"
#include "platform/scene/Pool.h"

namespace zephrun {

/// Sends bursts of coins, stars and energies to their counters. The caller credits the amounts.
class CoinAdder : public Singleton<CoinAdder> {
public:
    Pool<CoinAnimController> pool;
    int maxPoolSize = 100;
    /// The counters. The attack's two are filled by its builder.
    Ref<Object> coinsMainMenuEndPOint, coinsIngameEndPOint, starEndPOint, resultTotalCoins, energiesEndPoint;
    /// How far a sprite jumps before it flies.
    float minRadius = 10, maxRadius = 20;

    void poolObjects();
    /// `position` is a screen point, or else a point of the map.
    void addCoin(Vec2 position, int count, EffectType effectType, bool isScreen);
    /// For a reward that has no place of its own on the screen.
    void flyFromCentre(int count, EffectType effectType);
    CoinAnimController& getCoinObjectFromPool();
    void AddCoinObjectBackToPool(CoinAnimController& coin);
    /// Shakes the counter, unless one is shaking.
    void animateEndPoint(EffectType effectType);

private:
    Ref<Object> endPoint(EffectType effectType) const;
    Routine burst(Vec2 position, int count, EffectType effectType, bool isScreen);
    Routine shake(Ref<Object> counter);

    RoutineHandle animateRutine;
};

}  // namespace zephrun
