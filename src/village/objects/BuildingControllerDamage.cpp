/*
 * Runs a map object through an attack: damage, regeneration, the bar above it, and its end.
 * Contact with the tornado raises isTakingDamage; customUpdate then calls takeHit, or regenerate
 * when the flag is down, and refreshes bar and smoke from the new health. At zero health breakDown
 * is guarded to run once and branches by kind: scenery, building or decoration, with the two boxes
 * going on to their opening routines. onLateStep keeps the tornado's contact list in step with the
 * flag, and leaveTheAttack must come before the object is destroyed, since that list was given its
 * pointer.
 */
#include "attack/Attack.h"
#include "attack/effects/GameObjectPooling.h"
#include "attack/effects/TextAdder.h"
#include "attack/hud/InGameHudController.h"
#include "attack/tornado/TornadoMover.h"
#include "core/effects/CoinAdder.h"
#include "core/engine/GameEngine.h"
#include "core/engine/ScriptedMatches.h"
#include "core/records/OppProfileData.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/settings/SettingsPopUpHandler.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/device/Vibration.h"
#include "village/grid/Grid.h"
#include "village/objects/BlastEffectHandler.h"
#include "village/objects/BuildingController.h"
#include "village/objects/SmokeHandler.h"

namespace zephrun {

namespace {

constexpr int ShakingTreesLevel = 7;
constexpr int64_t VibrationMillis = 150;

bool isMapCleared() {
    return GameEngine::Instance().mapObjects.empty();
}

void logTutorialStep(const std::string& message) {
    CustomAnalytics::logFtueEvent(static_cast<int>(FtueManager::FtueIndex()), message);
}

void tellTutorialOfDecoration() {
    TornadoMover& tornado = TornadoMover::Instance();
    if (FtueManager::isAt(ACTION_TO_DO::TORNADO_VARY_TIME_OF_TAP_ACTION)) {
        tornado.reportTouchesCount();
        tornado.disablepathObject();
        FtueManager::callHelpActionDone(false);
        logTutorialStep("Tornado Steer Help Over");
    } else if (FtueManager::isAt(ACTION_TO_DO::ACTION_TO_DESTROY_ALL_TREES) && isMapCleared()) {
        FtueManager::callHelpActionDone(false);
        logTutorialStep("Destroy all tree help over");
        tornado.resportDestroyAllTrees();
    }
}

}  // namespace

void BuildingController::onContactEnd(Collider& /*other*/) {
    // The flag is tested before it is lowered, so a second end of contact starts no second timer.
    // Health can grow again a second later, provided the scripted matches are outgrown.
    if (isTakingDamage && Attack::isPlaying()) callAfter(1s, [this] { startReviveAfterTime(); });
    isTakingDamage = false;
}

void BuildingController::startReviveAfterTime() {
    if (ScriptedMatches::areOutgrown()) startRevive = true;
}

void BuildingController::onLateStep() {
    if ((!isTakingDamage && !isInContactList) || Grid::isGeneratingMap || !Attack::isPlaying()) return;
    // Reached once after contact ends, because leaveContactList clears isInContactList and the
    // test above then returns early.
    if (!isTakingDamage) return leaveContactList();
    isInContactList = true;
    TornadoMover::Instance().addBulidingColliding(this);
    shake();
}

void BuildingController::leaveContactList() {
    isInContactList = false;
    TornadoMover::Instance().removeBulidingColliding(this);
}

void BuildingController::addForceDamage(bool isRevelChest) {
    // takeHit and shake both depend on the flag, so it is up just for this one hit. If the tornado
    // is stunned, customUpdate lowers it and neither happens.
    isTakingDamage = true;
    customUpdate(true, isRevelChest);
    shake();
    isTakingDamage = false;
}

void BuildingController::customUpdate(bool forceDamage, bool isRevealChest) {
    if (!Attack::isPlaying() || Attack::isHeldByInterface()) {
        if (canvas) canvas->setEnabled(false);
        return;
    }
    if (isTakingDamage && TornadoMover::Instance().IsStun()) isTakingDamage = false;
    isTakingDamage ? takeHit(forceDamage, isRevealChest) : regenerate();
    showHealth();
    playSmokeEffect(health);
}

float BuildingController::forcedDamage(bool isRevealChest) const {
    if (isRevealChest) return maxHealth;
    // Treasure has the value 0 and would divide by zero, hence its own 6 %, which takes 17 hits
    // from full health without regrowth. The others lose less the higher their value: B1 (1) loses
    // 30 %, B3 (3) loses 10 %.
    return maxHealth * (type == BuildingType::B_Tressure ? 0.06f : 0.3f / static_cast<float>(type));
}

void BuildingController::takeHit(bool forceDamage, bool isRevealChest) {
    // A ruin loses no health, yet it still reaches the zero check below.
    if (!isRuined()) {
        const float amount =
            forceDamage ? forcedDamage(isRevealChest) : TornadoMover::Instance().getDamagePerSecond() * Time::delta();
        health = std::max(0.0f, health - amount);
        showHit(forceDamage);
    }
    if (FtueManager::isAt(ACTION_TO_DO::ACTION_TO_DESTOY_BUILDING)) FtueManager::callHelpActionDone(false);
    if (health <= 0 && !isDestroyCalled) breakDown();
}

void BuildingController::showHit(bool forceDamage) {
    if (isBuilding()) {
        if (SettingsPopUpHandler::isVibrationOn()) Vibration::VibrateCustom(VibrationMillis);
        if (health > 0 && !SoundManager::isplaying(SOUND::SOUND_BUILDING_COLLIDING)) {
            SoundManager::Play(SOUND::SOUND_BUILDING_COLLIDING);
        }
    }
    if (type == BuildingType::BT1 && !isDestroyable && buildingAnimator && tweenAnimation &&
        health >= 0.3f * maxHealth && OppProfileData::getInstace().CurrentXp() == ShakingTreesLevel) {
        tweenAnimation->restart("TreeShake");
    }
    if (forceDamage || health >= 0.7f * maxHealth) playSparkEffect();
    // The hit that empties the health still raises struck, since breakDown sets isDestroyCalled
    // afterwards; later ones are silent.
    if (!isDestroyCalled) struck.raise(*this);
}

void BuildingController::regenerate() {
    // Health returns in steps rather than smoothly: by default 5 points, at most once a second, so
    // 80 becomes 85.
    if (!isDestroyable || health >= maxHealth || !startRevive || Time::now() - lastRevivedTime <= 1) return;
    lastRevivedTime = Time::now();
    health += reviveHealthPerSecond;
}

void BuildingController::showHealth() {
    if (!canvas) return;
    // Until the player has opened one, a power box carries its bar all the time.
    const bool isHinting = type == BuildingType::Power && isPowerCollected == 0;
    canvas->setEnabled((isBuilding() || isBox()) && !isDestroyCalled && (health < maxHealth || isHinting));
    // The bar shows damage, not what is left: 75 of 100 gives 0.25.
    if (canvas->enabled()) healthBar->fillAmount = std::clamp(1 - health / maxHealth, 0.0f, 1.0f);
}

void BuildingController::breakDown() {
    // Set first, so that no later hit breaks it again and showHealth hides the bar.
    isDestroyCalled = true;
    broken.raise(*this);
    if (!isDestroyable) {
        leaveContactList();
        if (DoesnotDestroy) return;
        TornadoMover::Instance().addDestroedObject(nonDestroyablebase);
        DestroyObject();
    } else if (isBuilding()) {
        breakBuilding();
    } else {
        breakDecoration();
    }
}

void BuildingController::breakBuilding() {
    ++AnalyticsData::Buildingspicked;
    AnalyticsData::IncrementBuildingsPickedOverAll();
    // Taken before the record changes, so that payout and blast follow the state before the break.
    const bool wasTarget = isTarget();
    // During the scripted matches a building that is not a target leaves no damage in its record.
    if (postionData && (ScriptedMatches::areOutgrown() || wasTarget)) {
        postionData->isDamaged = postionData->isDamagedByMe = true;
    }
    setBuildingAnimatorState(false);
    if (type == BuildingType::B_Tressure) {
        // openTressure leaves the attack, pays and destroys the object itself, so nothing below
        // may run for the box.
        startRoutine(openTressure());
        return;
    }

    SoundManager::Play(SOUND::SOUND_BUILDING_REMOVE);
    leaveTheAttack();
    const Color color = smokeObject->getColor(spriteSortingData.front().sprite);
    if (wasTarget) {
        const double money = OppProfileData::getInstace().DestoryMoneyForFactory(type);
        InGameHudController::setStolenCoins(InGameHudController::StolenCoins() + money);
        showCoins(money, getMiddlePoint());
        TornadoMover::Instance().addObject(type, tornadoHealthIncreaser, color, true);
    } else {
        Object& blast = GameObjectPooling::Instance().getBlastObject().object();
        blast.setPosition(getMiddlePoint());
        blast.setActive(true);
        TornadoMover::Instance().addObjectNonObjective(type, tornadoHealthIncreaser, color, true);
    }
    // leaveTheAttack has already taken this building off the list, so the last one finds the map
    // cleared.
    if (FtueManager::isAt(ACTION_TO_DO::ASK_USER_TO_COMPLETE_DESTROY) && isMapCleared()) {
        logTutorialStep("Building destroy help over");
        FtueManager::callHelpActionDone(false);
    }
    DestroyObject();
}

void BuildingController::breakDecoration() {
    ++AnalyticsData::decorPicked;
    if (type == BuildingType::Power) {
        startRoutine(openPower());
        return;
    }
    leaveTheAttack();
    TornadoMover::Instance().addObject(type, tornadoHealthIncreaser, Colors::White, true);
    tellTutorialOfDecoration();
    DestroyObject();
}

void BuildingController::leaveTheAttack() {
    leaveContactList();
    GameEngine::Instance().removeBuildingController(*this);
    if (node) Util::AddDestroyedTiles(node->gridX, node->gridY, Width(), Height());
}

void BuildingController::showCoins(double money, Vec2 from) {
    // The number of flying coins is derived from the sum, while the text gives the sum itself.
    CoinAdder::Instance().addCoin(from, Util::getCoinsCount(money), EffectType::TYPE_COIN_INGAME, false);
    TextAdder::Instance().addText(from, TextType::Coins, false,
                                  Util::getCurrencyString(saturate(money)) + StringConstants::Coins);
}

}  // namespace zephrun
