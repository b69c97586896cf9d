/*
 * Flies one pooled sprite from where it was placed to its counter. Setting its data picks the
 * picture and size and starts the routine, which hops aside, flies to the target and then reports
 * the arrival. On arrival the sprite returns to the pool, and the counter is refreshed for stars
 * and energies and shaken for every kind.
 */
#include "core/effects/CoinAnimController.h"

#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "platform/data/Random.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

using enum EffectType;

namespace {

constexpr Vec2 CoinSize{50}, PrizeSize{100};

bool isCoin(EffectType kind) {
    // The result screen's kind counts as a coin too.
    return kind != TYPE_STAR_MAINMENU && kind != TYPE_MAINMENU_ENERGIES;
}

void playUnlessPlaying(SOUND sound) {
    if (!SoundManager::isplaying(sound)) SoundManager::Play(sound);
}

}  // namespace

void CoinAnimController::setData(float radius, EffectType kind) {
    effectType = kind;
    icon->sprite = isCoin(kind)                 ? LoadAllAssets::CoinImage()
                   : kind == TYPE_STAR_MAINMENU ? LoadAllAssets::StarImage()
                                                : LoadAllAssets::EnergyImage();
    object().setSize(isCoin(kind) ? CoinSize : PrizeSize);
    startRoutine(fly(radius));
}

Routine CoinAnimController::fly(float radius) {
    // Whole radians scatter as well as any angle.
    const Vec2 direction = directionOf(static_cast<float>(Random::integer(-360, 360)) * DegreesPerRadian);
    // A radius of 10 gives a single hop that is 5 high and lands 10 away.
    jumpTo(object(), object().position() + direction * radius, radius / 2, 1, 0.5s);
    // Coins leave as soon as the hop ends, while stars and energies rest another half second: 1 s
    // in all against 1.5 s.
    co_await Seconds(isCoin(effectType) ? 0.5f : 1);
    moveTo(object(), endTransofrm->position(), 0.5s).ease(Ease::InQuad);
    playUnlessPlaying(SOUND::SOUND_COIN_COLLECT);
    co_await 0.5s;
    arrive();
}

void CoinAnimController::arrive() {
    CoinAdder::Instance().AddCoinObjectBackToPool(*this);
    if (effectType == TYPE_MAINMENU_ENERGIES) {
        playUnlessPlaying(SOUND::SOUND_STAR_ADD);
        UIHandler::Instance().setCurrentEnergies();
    } else if (effectType == TYPE_STAR_MAINMENU) {
        SoundManager::Play(SOUND::SOUND_STAR_ADD);
        UIHandler::Instance().setCurrentStars();
    }
    CoinAdder::Instance().animateEndPoint(effectType);
}

}  // namespace zephrun
