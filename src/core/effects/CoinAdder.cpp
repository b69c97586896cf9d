/*
 * Sends bursts of pooled sprites to the counters of the interface. A burst takes a sprite from the
 * pool in each frame, places it on the screen and hands it over to its own flight. When the flight
 * ends, the sprite comes back to the pool and its counter is shaken.
 */
#include "core/effects/CoinAdder.h"

#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "platform/data/Random.h"
#include "platform/draw/Camera.h"
#include "platform/motion/Tween.h"
#include "village/camera/CameraController.h"

namespace zephrun {

using enum EffectType;

void CoinAdder::poolObjects() {
    startRoutine(pool.fill(object(), maxPoolSize));
}

void CoinAdder::addCoin(Vec2 position, int count, EffectType effectType, bool isScreen) {
    startRoutine(burst(position, count, effectType, isScreen));
}

void CoinAdder::flyFromCentre(int count, EffectType effectType) {
    addCoin(UIHandler::Instance().screenCenter->position(), count, effectType, true);
}

Routine CoinAdder::burst(Vec2 position, int count, EffectType effectType, bool isScreen) {
    // Energies stay silent while the star sound is already playing; the other kinds start their
    // sound regardless.
    if (effectType == TYPE_COIN_MAIN_MENU || effectType == TYPE_COIN_INGAME) {
        SoundManager::Play(SOUND::SOUND_COIN_DROP);
    } else if (effectType != TYPE_MAINMENU_ENERGIES || !SoundManager::isplaying(SOUND::SOUND_STAR_APPEAR)) {
        SoundManager::Play(SOUND::SOUND_STAR_APPEAR);
    }
    for (int i = 0; i < count; ++i) {
        CoinAnimController& coin = getCoinObjectFromPool();
        // The target and the position must be set before setData, which starts the flight from
        // where the sprite stands.
        coin.endTransofrm = endPoint(effectType);
        coin.object().setScale(1);
        coin.object().setActive(true);
        coin.object().setPosition(isScreen ? position : CameraController::mainCamera->worldToScreen(position));
        coin.setData(Random::real(minRadius, maxRadius), effectType);
        // One sprite leaves per frame, so a count of 5 is spread over five frames.
        co_await nextFrame();
    }
}

CoinAnimController& CoinAdder::getCoinObjectFromPool() {
    return pool.take(object());
}

void CoinAdder::AddCoinObjectBackToPool(CoinAnimController& coin) {
    pool.giveBack(coin);
}

void CoinAdder::animateEndPoint(EffectType effectType) {
    if (!animateRutine.running()) animateRutine = startRoutine(shake(endPoint(effectType)));
}

Routine CoinAdder::shake(Ref<Object> counter) {
    constexpr float Strength = 1;
    constexpr int Vibrations = 5;
    counter->setScale(1);
    co_await shakeScale(*counter, Strength, 0.2s, Vibrations);
    // Ends at exactly 1, wherever the shake left off.
    counter->setScale(1);
}

Ref<Object> CoinAdder::endPoint(EffectType effectType) const {
    // Indexed by the enum's value, so the order must match EffectType: TYPE_STAR_MAINMENU is 2 and
    // finds starEndPOint.
    const std::array byType{coinsMainMenuEndPOint, coinsIngameEndPOint, starEndPOint, resultTotalCoins,
                            energiesEndPoint};
    return byType.at(static_cast<size_t>(effectType));
}

}  // namespace zephrun
