/*
 * Turns the tornado's strength, a whole number up to 7, into its speed, step length, look, damage
 * and sound, and changes that strength with hits and pickups. A pickup is first counted by kind,
 * which may complete the objective or a raid's chests and end the attack early, and then adds its
 * health. Health that reaches 100 becomes a step of strength, and a new strength takes effect
 * through changeStrength. The last part chooses a building for the guide arrow and keeps the arrow
 * inside the window.
 */
#include "attack/tornado/TornadoMover.h"

#include "attack/Attack.h"
#include "attack/effects/FactoryDestroyedControler.h"
#include "attack/effects/GameObjectPooling.h"
#include "attack/hud/BuildingHudController.h"
#include "attack/hud/InGameHudController.h"
#include "attack/hud/TimerHandler.h"
#include "attack/hud/TornadoHudHandler.h"
#include "attack/objective/ObjectiveHandler.h"
#include "core/engine/GameEngine.h"
#include "core/engine/ScriptedMatches.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsData.h"
#include "village/camera/CameraController.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

/// In the first matches the tornado stays this much below its top speed.
constexpr float GentleShare = 0.75f;

// The cast comes before the division, since whole numbers would give 0 for a strength below 7.
// Strength 3 gives about 0.43 and strength 7 gives 1.
float shareOfMax(int strength) {
    return static_cast<float>(strength) / TornadoMover::maxTornadoStreanght;
}

// Hangs the debris on the tornado's body so that it is carried along, and activates it last, when
// its look and parent are set.
void whirl(FactoryDestroyedControler& debris, Object& body) {
    debris.object().setParent(&body, Keep::LocalPlacement);
    debris.object().setActive(true);
}

void endEarly() {
    // A later pickup must not replace the time that was left with the nothing that is left now.
    if (ObjectiveHandler::timeOfObjectiveCompleted == 0 && Attack::isPlaying()) {
        ObjectiveHandler::setTimeForObjectiveCompleted(std::max(0.0f, TimerHandler::getRemainingTime()));
    }
    // The reset has to follow the storing above, which reads the same clock. Until the tutorial is
    // complete the clock is left alone.
    if (FtueManager::isFtueComplete()) TimerHandler::Instance().resetTime();
}

}  // namespace

// The motion and the look are set in any case, while the progress bar and the sound follow only
// during an attack.
void TornadoMover::changeStrength() {
    applyStrength();
    if (Attack::isPlaying()) {
        InGameHudController::hightlighProgressBarStatic();
        restartWind();
    }
    TornadoHudHandler::setAnimationStatic();
}

void TornadoMover::applyStrength() {
    const float share = shareOfMax(tornadoStrength);
    const bool gentle =
        FtueManager::isFtueComplete() && AnalyticsData::totalMatches > 0 && ScriptedMatches::areAtTheirGentlest();
    // Only the motion is capped, not the look. Strength 6 has a share of about 0.86 and moves at
    // 0.75, while strength 5, at about 0.71, is not slowed.
    const float pace = gentle ? std::min(share, GentleShare) : share;
    rotateSpeed = std::max(minRotateSpeed, maxRotateSpeed * pace);
    radius = std::max(minRadius, maxRadius * pace);

    // A stronger tornado gets a shorter duration: 0.5 seconds at strength 3, down to the floor of
    // 0.1 at strength 7.
    fogParticle->settings.duration = Seconds(std::max(0.1f, 0.8f - tornadoStrength * 0.1f));
    for (ParticleSystem* body : {particle.get(), particle2.get()}) {
        body->settings.speed = maxStartSpeedParticle * share;
        body->settings.size = maxStartSpeedParticle * share * 1.25f;
    }
}

void TornadoMover::restartWind() const {
    SoundManager::changePictchRuntime(SOUND::Sound_Tornado, shareOfMax(tornadoStrength));
}

// Uses the full share, without the cap that the first matches put on the motion, and never gives
// less than damagePerSecondMin.
float TornadoMover::getDamagePerSecond() const {
    return std::max(damagePerSecondMin, damagePerSecondMax * shareOfMax(tornadoStrength));
}

// A hit costs at most one strength, and the excess is taken from the next bar: at strength 6 with
// health 10, a hit of 30 leaves strength 5 and health 80. Falling to the initial strength, or
// using up the bar there, gives a full bar instead of the remainder, so hits cannot push the
// strength below it.
void TornadoMover::changeStrengthByValue(float value) {
    tornadoCurrentHealth -= value;
    if (tornadoCurrentHealth <= 0) {
        tornadoCurrentHealth += maxTornadoHealth;
        if (--tornadoStrength <= initialTornadoStrenght) {
            tornadoStrength = initialTornadoStrenght;
            tornadoCurrentHealth = maxTornadoHealth;
        }
    }
    changeStrength();
}

void TornadoMover::changeTornadoStrenghtToMax() {
    tornadoStrength = maxTornadoStreanght;
    changeStrength();
}

void TornadoMover::changeStrengthToMax() {
    changeTornadoStrenghtToMax();
    AnalyticsData::IncremenetTornadoMaxPOwerCount();
}

void TornadoMover::addObject(BuildingType type, float addHealth, Color color, bool add) {
    // Chests and power pickups whirl up no debris, yet they are counted like the rest.
    if (type != BuildingType::B_Tressure && type != BuildingType::Power) {
        FactoryDestroyedControler& debris = GameObjectPooling::Instance().getFactoryObject();
        debris.setBuildingType(type, color);
        whirl(debris, particle->object());
    }
    addObjectNonObjective(type, addHealth, color, add);
}

// The colour is not used. Health 90 and a gain of 25 leave health 15 and one more strength; at top
// strength the bar still wraps, but nothing else changes.
void TornadoMover::addObjectNonObjective(BuildingType type, float addHealth, Color, bool add) {
    addTypeToDictionary(type, add);
    tornadoCurrentHealth += addHealth;
    if (tornadoCurrentHealth < maxTornadoHealth) return;
    tornadoCurrentHealth -= maxTornadoHealth;
    if (tornadoStrength == maxTornadoStreanght) return;
    // The step that reaches the top takes the counted way, so a climb by pickups shows in the
    // lifetime counters too.
    ++tornadoStrength == maxTornadoStreanght ? changeStrengthToMax() : changeStrength();
}

void TornadoMover::addDestroedObject(const Sprite& sp) {
    FactoryDestroyedControler& debris = GameObjectPooling::Instance().getFactoryObject();
    debris.setSprite(sp, Colors::White);
    whirl(debris, particle->object());
}

// Uses find, as operator[] would insert an entry and cannot be called on a const map.
int TornadoMover::destroyedCount(BuildingType type) const {
    const auto found = buildingsDestroyed.find(type);
    return found == buildingsDestroyed.end() ? 0 : found->second;
}

// For a raid's chest, `add` tells whether it held coins. A chest without them leaves the map
// unchanged but still goes to countChest.
void TornadoMover::addTypeToDictionary(BuildingType type, bool add) {
    BuildingHudController::updateUIStatic(type, add);
    if (add) ++buildingsDestroyed[type];
    if (!Attack::isRaid()) {
        checkObjective();
    } else if (type == BuildingType::B_Tressure) {
        countChest(add);
    }
}

void TornadoMover::countChest(bool heldCoins) {
    if (heldCoins) ++tressUreOpenedCountWithTressure;
    ++tressUreOpenedCount;
    // The current chest is already counted here, so the one that reaches MaxTressureCount
    // completes the objective itself.
    if (tressUreOpenedCount < PlayerProfile::MaxTressureCount && !ObjectiveHandler::isObjectiveCompleted()) return;
    BuildingHudController::objectiveCompletedStatic(true);
    endEarly();
}

void TornadoMover::checkObjective() {
    if (!ObjectiveHandler::isObjectiveCompleted()) return;
    // A completed objective does not by itself cut the time short; that takes no remaining
    // buildings or the loss of all factories.
    if (ObjectiveHandler::countOfRemainingBuildings() == 0 || OppProfileData::getInstace().isDetroyedAllFactories()) {
        endEarly();
    }
    BuildingHudController::objectiveCompletedStatic(true);
}

void TornadoMover::addBulidingColliding(BuildingController* colliding) {
    const auto same = [colliding](const auto& other) { return other.get() == colliding; };
    if (std::ranges::none_of(controllersColliding, same)) controllersColliding.push_back(colliding);
}

void TornadoMover::removeBulidingColliding(BuildingController* colliding) {
    std::erase_if(controllersColliding, [colliding](const auto& other) { return other.get() == colliding; });
}

// May give null. Before the objective is completed, the nearest building of whatever kind stands
// in when none of the wanted kind is found; afterwards there is no such fallback.
BuildingController* TornadoMover::findGuideTarget() const {
    const GameEngine& engine = GameEngine::Instance();
    const Vec2 position = object().position();
    if (ObjectiveHandler::isObjectiveCompleted()) {
        return engine.getBuildingNearestOfType(ObjectiveHandler::getBuildingTypeObjectiveCompleted(), position);
    }
    BuildingController* ofKind = engine.getBuildingNearestOfType(ObjectiveHandler::getBuildingType(), position);
    return ofKind ? ofKind : engine.getBuildingNearest(position);
}

void TornadoMover::showArrowDirection() {
    directionController = Attack::isPlaying() ? findGuideTarget() : nullptr;
    const bool shown = directionController && !Util::isOnScreen(directionController->object().position());
    topLeft->setEnabled(shown);
    if (!shown) return;

    const Camera& camera = *CameraController::mainCamera;
    const Vec2 target = camera.worldToScreen(directionController->object().position());
    topLeftTransofrm->setPosition(target);
    UIHandler::Instance().ClampToWindow(*topLeftTransofrm);
    // The angle uses the target's place from before the clamping, so the arrow points at the
    // building and not at the spot where the box was stopped.
    topLeft->object().parent()->setRotation(angleOf(target - camera.worldToScreen(object().position())));
}

}  // namespace zephrun
