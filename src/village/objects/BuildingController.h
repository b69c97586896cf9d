#pragma once

#include "platform/motion/Tween.h"
#include "village/objects/BuildingType.h"
#include "village/objects/FirePostionData.h"
#include "village/objects/MapPiece.h"

namespace zephrun {

struct Postion;
class RepairSorting;
class SmokeHandler;

/// A map object: a building, a treasure or power box, or a decoration. In an attack it loses health to the tornado
/// and breaks; in the village it is bought, moved, flipped and repaired.
class BuildingController : public MapPiece {
public:
    BuildingType type = BuildingType::B_None;
    std::vector<FirePostionData> firePostions;
    /// False for scenery that shows damage stages, and neither counts nor regenerates.
    bool isDestroyable = true;
    /// With isDestroyable false: it stays standing at zero health.
    bool DoesnotDestroy = false;
    /// Scenery, which places itself and cannot be selected.
    bool isStaticObj = false;
    Ref<TweenAnimation> tweenAnimation;
    Ref<SpriteRenderer> wing, wing1;
    /// Degrees a second.
    int wingSpeed = 100;
    /// The sound of its fire.
    Ref<AudioSource> source;
    std::vector<Ref<ParticleSystem>> sparkList, fireList;
    Ref<Animator> boxAnimator, buildingAnimator;
    /// A box's coins; the first one's parent is the coin group.
    Ref<ParticleSystem> tressureBoxparticleEffect1, tressureBoxparticleEffect2;
    Ref<RepairSorting> repairSorting;
    float reviveHealthPerSecond = 5;
    Ref<Image> healthBar;
    /// What the tornado gains by it.
    float tornadoHealthIncreaser = 0;
    Ref<Object> arrowObject;
    Ref<SmokeHandler> smokeObject;
    /// What the tornado carries off when a staged object breaks.
    Sprite nonDestroyablebase;

    // On the map

    /// None for scenery.
    const std::shared_ptr<Postion>& PostionData() const { return postionData; }
    void setPostionData(std::shared_ptr<Postion> record) { postionData = std::move(record); }
    /// With a cell, the caller marks the footprint.
    void setData(ANode* cell, bool doJump) override;
    int Width() const override { return isMirrored() ? height : width; }
    int Height() const override { return isMirrored() ? width : height; }
    Vec2 getMiddlePoint() const override;
    /// Its record says that it lies in ruins.
    bool isRuined() const;
    void setBuildingAnimatorState(bool startRepairing);
    void FlipObject();
    void enableArrowObject(bool enable);
    void DestroyObject();

    // In an attack

    void customUpdate(bool forceDamage, bool isRevealChest);
    void addForceDamage(bool isRevelChest);
    void playSmokeEffect(float healthLeft);
    void playSparkEffect();
    int64_t CoinsToAdd() const { return coinsToAdd; }
    void setCoinsToAdd(int64_t coins) { coinsToAdd = coins; }
    /// Half opens a treasure box, once.
    void reveal();

    // In the village

    void CustomOnMouseDown();
    void CustomOnMouseOver();
    void editDone();
    void editCancel() { cancelEdit(); }
    void Flip();
    void startRepairing();
    /// True when it was damaged.
    bool repair();

protected:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onLateStep() override;
    void onContactEnd(Collider& other) override;

private:
    static constexpr std::string_view PowerCollectedKey = "powerUpCollected";

    bool isMirrored() const;
    bool isBuilding() const;
    bool isBox() const { return type == BuildingType::B_Tressure || type == BuildingType::Power; }
    bool isTarget() const;
    void chooseFirePlaces();
    void layerSorting();
    void handleArrow();

    void takeHit(bool forceDamage, bool isRevealChest);
    void showHit(bool forceDamage);
    float forcedDamage(bool isRevealChest) const;
    void regenerate();
    void startReviveAfterTime();
    void showHealth();
    void breakDown();
    void breakBuilding();
    void breakDecoration();
    void leaveTheAttack();
    void leaveContactList();
    static void showCoins(double money, Vec2 from);

    void shake();
    Routine roatateWings();
    void playNonDestroableAnimations(float healthLeft);
    void showFires(float healthLeft);

    Routine openTressure();
    Routine openPower();
    Routine revealTressure();
    Routine rattleBox();
    Object& coinGroup() const;

    void completePurchase();
    Routine repairingRutine();
    void putBack(ANode* cell) override;
    void vanished() override;

    std::shared_ptr<Postion> postionData;
    int64_t coinsToAdd = 0;
    int isPowerCollected = 1;
    double lastRevivedTime = 0;
    bool isReveal = false, startRevive = false, isDestroyCalled = false, isInContactList = false;
    Tween shaking;
    RoutineHandle revealing;
};

}  // namespace zephrun
