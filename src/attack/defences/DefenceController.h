#pragma once

#include "village/inventory/DEFENCE_ELEMENT.h"
#include "village/objects/MapPiece.h"

namespace zephrun {

class Bomb;
class ThunderRay;

/// A defence on the map, of any of the six kinds. It fights the tornado in an attack, is bought and moved in the
/// village, and keeps its inventory record in step.
class DefenceController : public MapPiece {
public:
    DEFENCE_TYPE type = DEFENCE_TYPE::NONE;
    /// Its look, by "State" and, for a wall, "Flip".
    Ref<Animator> defenceAnimator;
    Ref<ThunderRay> ray;
    Ref<Bomb> bomb;
    Ref<ParticleSystem> blastEffect;
    /// Seconds between the attacks of a chopper or a tesla.
    int reAttackTime = 3;
    Ref<Image> progressbar;
    Ref<Text> remainingTimeText;
    /// A tesla's zaps in this attack.
    int attackCount = 0;
    int maxAttaxkCount = 2;
    /// World units a second.
    float inRangeFollowSpeed = 1, outsideRangeFollowSpeed = 0.7f;

    // On the map

    const std::shared_ptr<DEFENCE_ELEMENT>& DefenceData() const { return defenceData; }
    void setDefenceData(std::shared_ptr<DEFENCE_ELEMENT> record) { defenceData = std::move(record); }
    /// With a cell, the caller marks the footprint.
    void setData(ANode* cell, bool doJump) override;
    /// Shows what the record says.
    void setDefenceInitialState();
    /// Takes its cells, unless it flies or is spent; a wall also closes them to the tornado.
    void occupyCells();
    Vec2 getMiddlePoint() const override;
    void DestroyObject() { object().destroy(); }

    // In an attack

    void TornadoDetectedInRange();
    void enteredInRange() { isInRange = true; }
    void exitFromRange() { isInRange = false; }
    /// The moment of the strike.
    void attackStart();
    void attackEnd();
    void resetAttackCount() { attackCount = 0; }
    void addForceDamage(bool isRevelChest);
    /// Opens an empty chest.
    void reveal();

    // In the village

    void CustomOnMouseDown();
    void CustomOnMouseDrag();
    void editDone();
    void editCancel();
    void Flip();

protected:
    void onStep() override;
    void onContactBegin(Collider& other) override;
    void onContactEnd(Collider& /*other*/) override { isTakingDamage = false; }

private:
    bool isIn(DEFENCE_STATE state) const { return defenceData && defenceData->DefenceState() == state; }
    bool takesUpCells() const;
    bool isPlacedChopper() const { return type == DEFENCE_TYPE::FLYING_CHOPPER && !buyMode; }
    void setLook(int state);
    void holdCells(bool hold);
    void removeWall();
    void layerSorting();
    void showStatus();
    void showTimeLeft();

    void stepKind();
    void chaseTornado();
    void stepChopper();
    void patrol();
    void stepWall();
    void stepChest();
    void stepTesla();
    bool isExpired() const;
    bool isReloaded() const;
    void retire();
    void startOpening();
    void openTressure();

    void pickUp();
    void putBack(ANode* cell) override;

    std::shared_ptr<DEFENCE_ELEMENT> defenceData;
    /// Where a chopper is patrolling to; zero for nowhere.
    Vec2 target{0};
    int64_t attackStartTime = 0;
    int64_t secondsShown = -1;
    bool isDestoryCalled = false, isInRange = false, isAttacking = false, holdsCells = false;
    /// Whether the tornado could pass the origin before the pick-up opened it.
    bool originWasOpen = false;
};

}  // namespace zephrun
