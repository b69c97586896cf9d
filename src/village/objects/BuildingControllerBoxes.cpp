/*
 * Plays the opening of treasure and power boxes as routines that wait between sound, rattle, lid
 * and reward. breakBuilding and breakDecoration start openTressure and openPower once the box is
 * at zero health, while reveal starts a half opening beforehand. Both full openings credit or
 * record their result first, then rattle the box, take it out of the attack and destroy it a
 * second later.
 */
#include "attack/effects/TextAdder.h"
#include "attack/hud/InGameHudController.h"
#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/sound/SoundManager.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/motion/Tween.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/AnalyticsData.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

Object& BuildingController::coinGroup() const {
    return *tressureBoxparticleEffect1->object().parent();
}

// A shake, a jump and another shake, as if something wanted to get out.
Routine BuildingController::rattleBox() {
    boxAnimator->setEnabled(false);
    shakeScale(boxAnimator->object(), 0.5f, 0.15s, 2);
    co_await 0.15s;
    hop(boxAnimator->object(), 2, 0.15s);
    co_await 0.15s;
    shakeScale(boxAnimator->object(), 0.5f, 0.15s, 1);
    co_await 0.15s;
    boxAnimator->setEnabled(true);
    co_await endOfFrame();
}

Routine BuildingController::openTressure() {
    // Read once, so that sound, coins and closing text agree across the waits.
    const bool holdsCoins = coinsToAdd > 0;
    // A half opening that is still under way would close the lid again.
    revealing.stop();
    SoundManager::Play(SOUND::SOUND_GiftBox_OPen);
    // Credited before the first wait, although the flying coins appear about a second and a half
    // later.
    if (holdsCoins) InGameHudController::setStolenCoins(InGameHudController::StolenCoins() + coinsToAdd);
    TornadoMover::Instance().addObject(type, tornadoHealthIncreaser, Colors::White, holdsCoins);
    co_await rattleBox();

    boxAnimator->setTrigger(AnimatorConstants::State);
    coinGroup().setActive(holdsCoins);
    co_await 1s;

    // The box stays in the attack until its lid has opened, about 1.45 s after the routine began.
    leaveTheAttack();
    if (holdsCoins) {
        showCoins(static_cast<double>(coinsToAdd), coinGroup().position());
    } else {
        SoundManager::Play(SOUND::SOUND_GiftBox_No_Coins);
        TextAdder::Instance().addText(coinGroup().position(), TextType::NO_COINS, false, " ");
        boxAnimator->setTrigger(AnimatorConstants::State);
    }
    co_await 1s;
    object().destroy();
}

Routine BuildingController::openPower() {
    Preferences::setInt(PowerCollectedKey, 1);
    Preferences::save();
    AnalyticsData::IncremenetNumberOfGiftsOpened();
    SoundManager::Play(SOUND::SOUND_APPEAR);
    TornadoMover::Instance().addObject(type, tornadoHealthIncreaser, Colors::White, true);
    co_await rattleBox();

    boxAnimator->setTrigger(AnimatorConstants::State);
    co_await 1s;

    leaveTheAttack();
    PowerUpGenereator::Instance().startGifting(object().position());
    co_await 1s;
    object().destroy();
}

void BuildingController::reveal() {
    // The handle is kept so that openTressure can stop a half opening. isReveal is set even when
    // nothing starts, so a later call does nothing.
    if (!isReveal && !isDestroyCalled && boxAnimator) revealing = startRoutine(revealTressure());
    isReveal = true;
}

Routine BuildingController::revealTressure() {
    co_await rattleBox();
    boxAnimator->setTrigger(AnimatorConstants::SemiOpen);
    coinGroup().setActive(coinsToAdd > 0);
}

}  // namespace zephrun
