#pragma once

#include <chrono>
#include <map>
#include <span>

#include "core/base/Singleton.h"
#include "core/engine/ATTACK_MODE.h"
#include "core/engine/State.h"
#include "village/inventory/DEFENCE_TYPE.h"
#include "village/objects/BuildingType.h"

namespace zephrun {

class BuildingController;
class DefenceController;
class EditBuildingTouchHandler;
class EditDefenceTouchHandler;
class EditMenuHandler;
class MapPiece;
struct BuildingsAsPerXp;
struct Postion;

/// The heart of the map scene: holds the state, builds the village or the opponent's map, knows what stands on it,
/// and turns the pointer into selecting and editing.
class GameEngine : public Singleton<GameEngine> {
public:
    using Hours = std::chrono::duration<double, std::ratio<3600>>;

    ATTACK_MODE attackMode = ATTACK_MODE::MODE_ATTACK;
    Ref<EditMenuHandler> editMenu;
    /// A bought defence was placed; the back end's reply then reopens the build menu.
    static inline bool wasDefenceInBuyMode = false;
    Color NotAvailableCellColor, AvailableCellColor;
    Ref<ParticleSystem> wanishEffect, appearEffect;
    Ref<SpriteRenderer> mapSpriteRenderer;
    Ref<Animator> cloudAnimator;
    /// How many of each kind were placed on this map.
    std::map<BuildingType, int> factoriesConstructed;
    /// In the order of placing; scenery is not listed.
    std::vector<Ref<BuildingController>> mapObjects;
    std::vector<Ref<DefenceController>> defenceControllers;
    bool isEnableRaycast = true;

    // The state and the start of play

    State EngineState() const { return state; }
    void setEngineState(State value);
    /// An attack, the next level or another profile is on its way: until the state changes, nothing new may begin.
    void leaveVillage() { isLeaving = true; }
    bool isLeavingVillage() const { return isLeaving; }
    /// The player's village is on screen, and is there to stay.
    bool isVillageOpen() const { return state == State::State_menu && !isLeaving; }
    /// Unlike `isVillageOpen`, also while the player is on the way out.
    static bool isInVillage() { return Existing() && Existing()->state == State::State_menu; }
    /// Builds the scene for its first start, for the return to the village or for an attack.
    void CustomStart(State situation, bool isLevelUP);
    /// Clears the map between village and attack.
    void resetEngine();
    void createOpponentMap();
    /// Puts an object on the map by its record, takes its cells and lists it, but does not count its kind.
    /// None for a record that lies off the grid or has a kind that the level lacks.
    BuildingController* placeMapObject(const std::shared_ptr<Postion>& record, bool doJump);
    void getNewOpp();
    void refreshOpp(int64_t coins);
    void TimeRewardCallback(Hours away);
    void energiesToReward(int count);
    void resetTornadoForGameplay();
    /// One of the CLOUD values of AnimatorConstants.
    void setCloudAnimatorState(int cloudState);
    void destroyDefenceObjets();
    void destroyStaticObjects();
    void showPuffEffec(Vec2 pos);
    void showAppearEffec(Vec2 pos);
    void resetDefenceElementsOnLevelUp();
    void updateBuildingAnimatorsFromNotification();

    // Registries, counts and prices

    /// Takes a bought building into the village and into the player's placements.
    void addMapObject(BuildingController& controller);
    void removeBuildingController(BuildingController& controller);
    void addDefenceController(DefenceController& controller);
    void removeDefenceController(DefenceController& controller);
    std::vector<Ref<DefenceController>> getListOfDefences(DEFENCE_TYPE type) const;
    void addConstructedBuilding(BuildingType type);
    int getFactoriesConstructedCount(BuildingType type) const;
    /// The player's undamaged buildings of the kind.
    int getBuildingCosturctedCount(BuildingType type) const;
    /// The stars of this level.
    int getTotalBuildingCosturctedCount() const;
    bool isMaxReached(BuildingType type) const;
    int64_t getBuildingPrice(BuildingType type) const;
    int64_t BuldingRepairPrice(BuildingType type) const;
    /// The building kinds that the player can afford, plus the defences in stock.
    int getCountOFBuildingsThatCanBeConstructed() const;
    void startRepairing(BuildingType type);
    void repairBuildings(BuildingType type);

    // Editing

    static BuildingController* CurrentController() { return currentController; }
    /// Anything but none also starts its edit look and opens the edit bar.
    static void setCurrentController(BuildingController* controller);
    static DefenceController* CurrentDefenceContoller() { return currentDefenceContoller; }
    static void setCurrentDefenceContoller(DefenceController* controller);
    /// The edited building, else the edited defence, else none.
    static MapPiece* editedPiece();
    static bool isInEditMode() { return currentController || currentDefenceContoller; }
    bool isItemOnValidPotion() const;
    /// False when it was a defence that was confirmed.
    bool editOptionDone();
    void editOptionCancel();
    void editFlip();
    void openEditMenu();
    /// Shows the edited object's cells while its spot is taken; `setnormal` hides them.
    void ChangeCellColorIfNotAvailble(bool setnormal);
    void ChangeCellColorIfNotAvailbleDefence(bool setnormal);
    void HandleTouch();
    void HandleMouse();
    static EditBuildingTouchHandler* getTopMostContrller(std::span<Collider* const> hits);
    static EditDefenceTouchHandler* getTopMostDefenceContrller(std::span<Collider* const> hits);
    void handleMouseButtonUp();

    // The targets of an attack

    /// Whoever asks in every frame hands the last list back in, and so spares the allocation.
    std::vector<Ref<BuildingController>> getBuildingsOnScreen(std::vector<Ref<BuildingController>> spare = {}) const;
    std::vector<Ref<BuildingController>> getListOfAllTargets(bool considerOnScreen) const;
    bool isBuildingAvailale(BuildingType kind) const;
    int countOfRemainingBuildings(BuildingType kind) const;
    BuildingController* getBuildingNearestOfType(BuildingType kind, Vec2 position) const;
    /// Of any target kind.
    BuildingController* getBuildingNearest(Vec2 position) const;

protected:
    void onStart() override { CustomStart(State::State_None, false); }
    void onStep() override;

private:
    static const BuildingsAsPerXp& level();

    void startScene();
    void startInVillage();
    void startInTutorialAttack();
    void startInTutorialVillage();
    void returnToVillage(bool isLevelUP);
    void settleOpponent(bool isLevelUP);
    void startAttack();
    void prepareLevel();
    void buildMapObjects(const std::vector<std::shared_ptr<Postion>>& records, bool doJump);
    void setBackground(bool withScenery);
    void listenToRewardTimer();
    void resetTornado(bool isGameplay);

    bool takesVillageInput() const;
    /// A touch goes down, or rests, at the screen point.
    void touchMap(Vec2 screenPoint, bool down);
    void startEditing(MapPiece& piece);
    void releaseAll();
    void showTakenCells(MapPiece* piece, bool setnormal) const;

    State state = State::State_menu;
    bool isLeaving = false;
    Ref<Object> staticObjects, seaObject;
    static inline Ref<BuildingController> currentController;
    static inline Ref<DefenceController> currentDefenceContoller;
    /// Where the pointer went down.
    Vec2 lastPanPosition{0};
};

}  // namespace zephrun
