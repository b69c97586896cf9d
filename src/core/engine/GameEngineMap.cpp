/*
 * Turns position records into a map and takes that map down again. buildMapObjects sends each
 * record to placeMapObject, which creates the building below the engine's object, writes its cells
 * to the grid and lists it in mapObjects, while a count per type is kept beside the list.
 * prepareLevel has to come first, because placement asks the grid for its cells. resetEngine
 * empties the lists and the counts, so that the next build starts from nothing.
 */
#include "attack/defences/DefenceController.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/records/OppProfileData.h"
#include "core/sound/SoundManager.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "village/camera/CameraController.h"
#include "village/editing/EditMenuHandler.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

// The effect is moved before it plays, so that it starts at the new place. The same effect object
// serves every call.
void playAt(ParticleSystem& effect, Vec2 position) {
    effect.object().setPosition(position);
    effect.play();
}

}  // namespace

// Throws instead of returning null, so callers use the result unchecked. A level must therefore be
// loaded before any method here that draws on it.
const BuildingsAsPerXp& GameEngine::level() {
    const BuildingsAsPerXp* catalogue = LoadAllAssets::Instance().CurrenAssetData();
    if (!catalogue) throw std::logic_error("The map is built before a level was loaded");
    return *catalogue;
}

void GameEngine::prepareLevel() {
    Grid::Instance().CreateIsoGrid();
    CameraController& camera = CameraController::Instance();
    camera.setBounds(level().cameraBounds);
    camera.enableEnvirnonMent(level().environMent);
}

// Adds to mapObjects and the counts without clearing them, so an earlier map has to be reset first
// or its buildings stay listed beside the new ones.
void GameEngine::createOpponentMap() {
    prepareLevel();
    buildMapObjects(OppProfileData::getInstace().Postions(), true);
    setBackground(true);
}

// Placement is tried first for every record. A building without a cell thus raises its type's
// count by 1 while mapObjects stays the same; a record that is no building counts only once it is
// placed.
void GameEngine::buildMapObjects(const PostionList& records, bool doJump) {
    for (const auto& record : records) {
        // A building that has no place on the map is owned all the same.
        if (placeMapObject(record, doJump) || Util::isBuilding(record->type)) addConstructedBuilding(record->type);
    }
}

BuildingController* GameEngine::placeMapObject(const std::shared_ptr<Postion>& record, bool doJump) {
    const BuildingTemplate* kind = LoadAllAssets::Instance().getBuildingObj(record->type);
    ANode* cell = Grid::Instance().GetNode(record->row, record->col);
    // Leaves before anything is created, so a record that can't be placed leaves neither an object
    // nor occupied cells behind.
    if (!kind || !cell) return nullptr;

    BuildingController& building = kind->instantiate(&object());
    building.setPostionData(record);
    building.setData(cell, doJump);
    Util::writeCollisionCell(record->row, record->col, building.Width(), building.Height(), false);
    mapObjects.emplace_back(building);
    return &building;
}

void GameEngine::setBackground(bool withScenery) {
    mapSpriteRenderer->sprite = level().bg;
    mapSpriteRenderer->object().setPosition(level().bgPosition);
    CameraController::mainCamera->background = level().seaColor;
    // The old objects go before the two handles are overwritten, since nothing else here could
    // reach them afterwards. The flag governs the scenery alone: the sea comes whenever the level
    // has one.
    destroyStaticObjects();
    if (withScenery && level().staticObjects) staticObjects = level().staticObjects.instantiate();
    if (level().seaObject) seaObject = level().seaObject.instantiate();
}

void GameEngine::resetEngine() {
    SoundManager::changePictchRuntime(SOUND::Sound_Gameplay, 0);
    // The camera is about to be clamped, and the level may have changed.
    CameraController::Instance().setBounds(level().cameraBounds);
    resetTornado(false);
    // After the reset, which starts the wind again while the tutorial is still in play.
    SoundManager::Stop(SOUND::Sound_Tornado);
    setCurrentController(nullptr);
    setCurrentDefenceContoller(nullptr);
    editMenu->object().setActive(false);
    factoriesConstructed.clear();
    // The exchange leaves mapObjects empty before the first building goes, so a removal from the
    // list during destruction can't disturb this loop.
    for (BuildingController* building : std::exchange(mapObjects, {})) {
        if (building) building->DestroyObject();
    }
    // An opening box has left the list, but stands for another second.
    for (BuildingController* unlisted : object().getAllInChildren<BuildingController>()) unlisted->object().destroy();
    destroyDefenceObjets();
    destroyStaticObjects();
}

void GameEngine::resetTornadoForGameplay() {
    resetTornado(true);
}

void GameEngine::resetTornado(bool isGameplay) {
    TornadoMover& tornado = TornadoMover::Instance();
    tornado.ResetTornado(isGameplay);
    CameraController::Instance().resetToInitialPostion(isGameplay, true);
    tornado.calculateCameraOffset(isGameplay);
}

void GameEngine::destroyDefenceObjets() {
    for (DefenceController* defence : std::exchange(defenceControllers, {})) {
        if (defence) defence->DestroyObject();
    }
    // Catches defences that hang below the engine's object but were not in the list.
    for (DefenceController* unlisted : object().getAllInChildren<DefenceController>()) unlisted->DestroyObject();
}

void GameEngine::destroyStaticObjects() {
    if (staticObjects) staticObjects->destroy();
    if (seaObject) seaObject->destroy();
}

// Unlike destroyDefenceObjets, this also takes each listed defence out of the DefenceManager. Its
// data is read before the controller is destroyed.
void GameEngine::resetDefenceElementsOnLevelUp() {
    for (DefenceController* defence : std::exchange(defenceControllers, {})) {
        if (!defence) continue;
        DefenceManager::removeDefenceElement(defence->DefenceData());
        defence->DestroyObject();
    }
}

void GameEngine::updateBuildingAnimatorsFromNotification() {
    for (BuildingController* building : mapObjects) {
        if (building) building->setBuildingAnimatorState(false);
    }
}

void GameEngine::setCloudAnimatorState(int cloudState) {
    cloudAnimator->setInteger(AnimatorConstants::State, cloudState);
}

void GameEngine::showPuffEffec(Vec2 pos) {
    SoundManager::Play(SOUND::SOUND_VANISH);
    playAt(*wanishEffect, pos);
}

void GameEngine::showAppearEffec(Vec2 pos) {
    playAt(*appearEffect, pos);
    // The effect plays on each call, but the sound only in the menu state and not while it is
    // still sounding, so a row of buildings appearing together doesn't restart it.
    if (state == State::State_menu && !SoundManager::isplaying(SOUND::SOUND_APPEAR)) {
        SoundManager::Play(SOUND::SOUND_APPEAR);
    }
}

}  // namespace zephrun
