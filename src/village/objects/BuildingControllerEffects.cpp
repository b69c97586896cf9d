/*
 * Turns health and the tornado's nearness into what is seen and heard. playSmokeEffect gets the
 * current health from customUpdate and sends it to staged scenery, to a target's fires or to
 * smoke. Because it runs so often, stages, fire sound and sparks are started on a change or when
 * not already playing.
 */
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/motion/Tween.h"
#include "village/objects/BuildingController.h"
#include "village/objects/HealthBand.h"
#include "village/objects/SmokeHandler.h"

namespace zephrun {

namespace {

/// How withered standing scenery looks in each health band.
constexpr float Withering[] = {0, 0.3f, 0.5f, 1};
/// Within this distance the tornado drives the wings, up to this many times faster on top of their own speed.
constexpr float WindReach = 5, WindBoost = 10;

}  // namespace

void BuildingController::playSmokeEffect(float healthLeft) {
    if (!isDestroyable && buildingAnimator) playNonDestroableAnimations(healthLeft);
    if (fireList.empty()) return;
    if (isTarget()) return showFires(healthLeft);

    smokeObject->object().setActive(true);
    if (!postionData) return;
    for (const SpriteLayeringData& renderer : spriteSortingData) {
        if (renderer.isPartcile) continue;
        isRuined() ? smokeObject->enableAll(renderer.sprite)
                   : smokeObject->setSmokeAsPerHealth(healthLeft, maxHealth, renderer.sprite);
    }
}

void BuildingController::showFires(float healthLeft) {
    const bool inPlay = GameEngine::Instance().EngineState() == State::State_Play;
    // None keeps the present fires: 60 of 100 gives 1, while 20 of 100 falls between the bands.
    // During an attack a target has no fires.
    const std::optional<int> fires = inPlay ? 0 : healthBand(healthLeft, maxHealth);
    if (!fires) return;
    // The sound starts at band 1 and stops at band 0; the others leave it as it is.
    if (*fires == 0 && source->isPlaying()) source->stop();
    if (*fires == 1 && !source->isPlaying()) source->play();
    showFirst(*fires, fireList);
}

void BuildingController::playNonDestroableAnimations(float healthLeft) {
    std::optional<int> stage = healthBand(healthLeft, maxHealth);
    // The comparison also covers an empty band, so at 20 of 100 this kind is idle, and it gets its
    // complete state below 10 %.
    if (type == BuildingType::BB2) stage = stage == 3 ? AnimatorConstants::Bush_Complete : AnimatorConstants::Bush_IDLE;
    const bool isStaged =
        DoesnotDestroy ? type == BuildingType::BFL1 : type == BuildingType::BT1 || type == BuildingType::BB2;
    // An unchanged stage ends here, so the tornado gains once by a stage change and not in every
    // update.
    if (!isStaged || !stage || *stage == buildingAnimator->getInteger(AnimatorConstants::State)) return;

    buildingAnimator->setInteger(AnimatorConstants::State, *stage);
    if (DoesnotDestroy) {
        for (const SpriteLayeringData& renderer : spriteSortingData) {
            // healthBand gives 0 to 3, which matches the four entries; at 40 of 100 the amount is
            // 0.5.
            if (!renderer.isPartcile) renderer.sprite->effectAmount = Withering[*stage];
        }
    } else if (*stage != 0) {
        TornadoMover::Instance().addObject(type, tornadoHealthIncreaser, Colors::White, true);
    }
}

void BuildingController::playSparkEffect() {
    for (ParticleSystem* sparks : sparkList) {
        if (!sparks->isPlaying()) sparks->play();
    }
}

// Each punch ends before the next begins, so the object always comes to rest on its cell.
void BuildingController::shake() {
    if (isTakingDamage && !shaking.running()) {
        shaking = punchPosition(object(), {0, DoesnotDestroy ? 0.1f : 0.2f}, 0.3s, 40, 1);
    }
}

Routine BuildingController::roatateWings() {
    while (true) {
        const float distance = glm::distance(TornadoMover::Instance().object().position(), object().position());
        // At 100 degrees a second and a distance of 2.5 this gives 100 * (1 + 10 * 0.5) = 600;
        // from 5 outwards it stays 100.
        const float speed = wingSpeed * (1 + WindBoost * std::max(0.0f, 1 - distance / WindReach));
        for (SpriteRenderer* blades : {wing.get(), wing1.get()}) {
            if (blades) blades->object().rotate(speed * Time::delta());
        }
        co_await nextFrame();
    }
}

}  // namespace zephrun
