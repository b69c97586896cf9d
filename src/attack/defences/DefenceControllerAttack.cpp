/*
 * Decides what a placed defence does, by its type. A contact goes through TornadoDetectedInRange,
 * which throws a bomb, attacks at once, or raises isAttacking and changes the look. attackStart
 * fires the weapon and attackEnd lowers the flag, so that a later contact can count again.
 * stepKind is the frame-by-frame side: it chases, patrols, ages and wears down, guided by the same
 * defence state and health. A defence that has run out leaves through retire, a broken wall
 * through removeWall.
 */
#include "attack/Attack.h"
#include "attack/defences/Bomb.h"
#include "attack/defences/DefenceController.h"
#include "attack/defences/ThunderRay.h"
#include "attack/defences/WallShape.h"
#include "attack/effects/TextAdder.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/sound/SoundManager.h"
#include "core/util/Util.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/inventory/TIME_DEFENCE.h"

namespace zephrun {

using enum DEFENCE_STATE;
using enum DEFENCE_TYPE;

namespace {

constexpr float MineDamage = 100;
/// What the tornado gains by an empty chest.
constexpr float ChestGain = 5;
/// The share of its health that lightning takes in a second.
constexpr float LightningShare = 0.06f;

Vec2 tornadoPosition() {
    return TornadoMover::Instance().object().position();
}

float frameDamage() {
    return TornadoMover::Instance().getDamagePerSecond() * Time::delta();
}

// The step is capped by the distance left, so the object lands on the goal instead of passing it.
// At speed 10 and a frame of 0.05 s the limit is 0.5, but with 0.3 to go it moves 0.3.
void moveTowards(Object& object, Vec2 goal, float speed) {
    const Vec2 way = goal - object.position();
    object.setPosition(object.position() + normalized(way) * std::min(glm::length(way), speed * Time::delta()));
}

}  // namespace

void DefenceController::onContactBegin(Collider& /*other*/) {
    // The others have a range of their own.
    if (!isTimedDefence(type)) TornadoDetectedInRange();
}

// Counts from attackStartTime, which attackStart sets, so the time that the attack itself lasts is
// part of the reload.
bool DefenceController::isReloaded() const {
    return Util::getCurrentMillis() - attackStartTime > reAttackTime * Util::SECONDS_TO_MILLISECEOND;
}

void DefenceController::TornadoDetectedInRange() {
    if (!isIn(DEFENCE_IN_ACTION) || !Attack::isPlaying() || isAttacking) return;
    if (type == IMMIDIET_BOMBING) {
        attackStart();
    } else if (type == FLYING_CHOPPER && isReloaded()) {
        bomb->Throw(tornadoPosition());
    } else if (type == CHASING_BALLONS) {
        // The used state has two effects: the check at the top refuses further contacts, and
        // stepKind begins to chase, which it does for balloons in DEFENCE_USED.
        isAttacking = true;
        defenceData->setDefenceState(DEFENCE_USED);
        setLook(AnimatorConstants::DEFENCE_ATTACK);
    } else if (type == TESLA && isReloaded() && attackCount < maxAttaxkCount) {
        // Counted at the trigger, not when the ray strikes, so a shot that has begun already uses
        // up one of the maxAttaxkCount.
        ++attackCount;
        isAttacking = true;
        setLook(AnimatorConstants::DEFENCE_ATTACK);
    }
}

void DefenceController::attackStart() {
    attackStartTime = Util::getCurrentMillis();
    isAttacking = true;
    if (type == IMMIDIET_BOMBING) {
        setLook(AnimatorConstants::DEFENCE_ATTACK);
        callAfter(0.1s, [this] { attackEnd(); });
    } else if (type == CHASING_BALLONS) {
        bomb->Throw(tornadoPosition());
    } else if (type == TESLA) {
        // The ray calls attackEnd itself when it has finished, and until then isAttacking holds
        // off another shot.
        ray->startRay(DefenceManager::tesla_Stun_Time, ray->object().position(), tornadoPosition());
    }
}

void DefenceController::attackEnd() {
    isAttacking = false;
    if (type == IMMIDIET_BOMBING) {
        defenceData->setDefenceState(DEFENCE_USED);
        setDefenceInitialState();
        blastEffect->play();
        SoundManager::Play(SOUND::Sound_Blast);
        TornadoMover::Instance().changeStrengthByValue(MineDamage);
    } else if (type == FLYING_CHOPPER) {
        setDefenceInitialState();
    } else if (type == CHASING_BALLONS) {
        defenceData->setDefenceState(DEFENCE_USED);
        setLook(AnimatorConstants::DEFENCE_HIDDEN);
    } else if (type == TESLA) {
        setLook(AnimatorConstants::REATTACK);
    }
}

// Walls and chests are stepped without isActive and make their own checks; a wall has to pick its
// picture even while it is being bought.
void DefenceController::stepKind() {
    const bool isActive = isIn(DEFENCE_IN_ACTION) && !buyMode;
    if (type == NON_CROSSABBLE_WALLS) stepWall();
    if (type == FLYING_CHOPPER && isActive) stepChopper();
    if (type == CHASING_BALLONS && isIn(DEFENCE_USED) && Attack::isPlaying()) chaseTornado();
    if (type == EMPTY_CHEST) stepChest();
    if (type == TESLA && isActive) stepTesla();
}

void DefenceController::chaseTornado() {
    moveTowards(object(), tornadoPosition(), isInRange ? inRangeFollowSpeed : outsideRangeFollowSpeed);
}

bool DefenceController::isExpired() const {
    return TIME_DEFENCE::ageOf(defenceData->StartTime()) > TIME_DEFENCE::lifeSpan();
}

// Destroying the object is left to the caller, because an expired tesla may stay on the map.
void DefenceController::retire() {
    defenceData->setDefenceState(DEFENCE_USED);
    setDefenceInitialState();
    GameEngine::Instance().removeDefenceController(*this);
}

// Age is looked at only outside play, so a chopper whose time runs out during an attack goes on
// chasing until play stops.
void DefenceController::stepChopper() {
    if (Attack::isPlaying()) return chaseTornado();
    if (!isExpired()) return patrol();
    retire();
    DestroyObject();
}

void DefenceController::patrol() {
    // A zero target means that none is chosen. The search takes this frame, and if it finds no
    // cell the target stays zero and the next frame searches again.
    if (target == Vec2(0)) {
        const Cell spot =
            Util::getDistancedPointFromCcenter(NON_CROSSABBLE_WALLS, 1, 1, Grid::SearchPasses, false, node->gridX,
                                               node->gridY, GameEngine::Instance().defenceControllers);
        if (const ANode* cell = Grid::Instance().GetNode(spot)) target = cell->position;
        return;
    }
    moveTowards(object(), target, outsideRangeFollowSpeed);
    // Within one unit counts as arrived, and clearing the target makes the next frame choose a new
    // spot.
    if (glm::distance(object().position(), target) <= 1) target = Vec2(0);
}

void DefenceController::stepTesla() {
    if (!isExpired()) return;
    retire();
    // In the village it stays, broken, for the player to see.
    if (GameEngine::Instance().EngineState() != State::State_menu) DestroyObject();
}

void DefenceController::stepWall() {
    if (defenceAnimator) defenceAnimator->setInteger(AnimatorConstants::Flip, wallShape(*this));
    // The flag is used up by the step that reads it, so the wall loses health only in frames for
    // which it was raised anew.
    if (!std::exchange(isTakingDamage, false)) return;
    health -= frameDamage();
    // Raised before the health check, so listeners hear of the last blow too, ahead of `broken`.
    struck.raise(*this);
    if (health > 0) return;
    defenceData->setDefenceState(DEFENCE_USED);
    TornadoMover::Instance().addDestroedObject(spriteSortingData.front().sprite->sprite);
    broken.raise(*this);
    removeWall();
}

void DefenceController::stepChest() {
    if (!Attack::isPlaying() || isDestoryCalled) return;
    // Unlike a wall, a chest leaves the flag up and goes on losing health until something else
    // lowers it.
    if (isTakingDamage) {
        health -= frameDamage();
        struck.raise(*this);
    }
    if (health <= 0) startOpening();
}

void DefenceController::startOpening() {
    // Set before the one-second wait, during which stepChest and reveal would otherwise start the
    // opening again.
    isDestoryCalled = true;
    setLook(AnimatorConstants::OPENED);
    callAfter(1s, [this] { openTressure(); });
}

void DefenceController::openTressure() {
    retire();
    TornadoMover::Instance().addObject(BuildingType::B_Tressure, ChestGain, Colors::White, false);
    // TextAdder shows its own wording for NO_COINS and ignores the string passed here.
    TextAdder::Instance().addText(object().position(), TextType::NO_COINS, false, " ");
    DestroyObject();
}

void DefenceController::reveal() {
    if (!isDestoryCalled) startOpening();
}

// The loss is a share of the full health, not of what is left, so it does not slow down: with
// maxHealth 200 and a frame of 0.02 s it is 0.24. The flag is up during onStep so that this step
// sees the hit, and is lowered afterwards because a chest would keep it.
void DefenceController::addForceDamage(bool /*isRevelChest*/) {
    isTakingDamage = true;
    health -= LightningShare * maxHealth * Time::delta();
    onStep();
    isTakingDamage = false;
}

}  // namespace zephrun
