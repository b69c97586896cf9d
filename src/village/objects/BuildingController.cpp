/*
 * Runs a map piece from its creation to its removal: it takes its cells, shows itself whole,
 * ruined or under repair, and keeps its drawing order and arrow up to date at each step. The
 * record in postionData decides whether it is mirrored or ruined, and may be absent, as for
 * scenery, so the methods that read it check first. After a change of place or state, setData
 * brings the picture, the mirroring and the order back in line with that record.
 */
#include "village/objects/BuildingController.h"

#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/base/LayerConstants.h"
#include "core/engine/GameEngine.h"
#include "core/records/Postion.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Random.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "village/grid/Grid.h"
#include "village/objects/RepairSorting.h"
#include "village/objects/SmokeHandler.h"

namespace zephrun {

namespace {

/// What anything gives the tornado in the tutorial: until it is asked to go for the buildings, and from then on.
constexpr float EarlyTutorialGain = 30, LateTutorialGain = 10;

}  // namespace

// Scenery takes its cells at once, so that chests and the tornado's entry, chosen in the same frame, keep clear of it.
void BuildingController::onCreate() {
    if (isStaticObj) setData(nullptr, false);
}

void BuildingController::onStart() {
    // Doubled before the tutorial check, which replaces the value outright: during the tutorial a
    // building gives the same 30 or 10 as anything else.
    if (isBuilding()) tornadoHealthIncreaser *= 2;
    if (!FtueManager::isFtueComplete()) {
        const bool early = FtueManager::FtueIndex() < ACTION_TO_DO::ASK_TO_DESTOY_BUILDING;
        tornadoHealthIncreaser = early ? EarlyTutorialGain : LateTutorialGain;
    }
    if (type == BuildingType::Power) {
        maxHealth = 1;
        isPowerCollected = Preferences::getInt(PowerCollectedKey);
    }
    if (wing) startRoutine(roatateWings());
    if (isBuilding()) enableArrowObject(true);
    chooseFirePlaces();
}

void BuildingController::chooseFirePlaces() {
    if (firePostions.empty() || fireList.empty()) return;
    const FirePostionData& firedata = firePostions[Random::integer(0, static_cast<int>(firePostions.size()))];
    // Each set needs at least as many positions as there are fires, since at() throws beyond its
    // end.
    for (size_t i = 0; i < fireList.size(); ++i) fireList[i]->object().setLocalPosition(firedata.postions.at(i));
    // The smoke gets the same set, so that it matches the fires.
    smokeObject->setsmokePostionData(firedata);
}

void BuildingController::onStep() {
    if (Grid::isGeneratingMap) return;
    customUpdate(false, false);
    if (followPointer()) GameEngine::Instance().ChangeCellColorIfNotAvailble(false);
    layerSorting();
    handleArrow();
}

void BuildingController::setData(ANode* cell, bool doJump) {
    standOn(cell, doJump);
    // Without a cell, as for scenery in onCreate, the piece's footprint is written here.
    if (!cell) writeFootprint(false);
    lastRevivedTime = Time::now();
    setBuildingAnimatorState(false);
    FlipObject();
    layerSorting();
}

bool BuildingController::isMirrored() const {
    // Only a flipId of 1 means unmirrored; a piece without a record counts as unmirrored too.
    return postionData && postionData->flipId != 1;
}

bool BuildingController::isRuined() const {
    return postionData && postionData->isDamaged;
}

bool BuildingController::isBuilding() const {
    return Util::isBuilding(type);
}

bool BuildingController::isTarget() const {
    return ObjectiveHandler::isTargetAvailable(type);
}

Vec2 BuildingController::getMiddlePoint() const {
    return postionData ? middleOf(postionData->row, postionData->col) : object().position();
}

void BuildingController::FlipObject() {
    if (!postionData) return;
    const float side = isMirrored() ? -1 : 1;
    // The canvas takes the same sign, so -1 times -1 leaves the bar unmirrored. Its sign is set on
    // the absolute scale, so repeated calls do not turn it back and forth.
    object().setScale({side, 1});
    // The health bar fills from the left on either side.
    if (canvas) canvas->object().setScale(glm::abs(canvas->object().scale()) * Vec2(side, 1));
}

void BuildingController::setBuildingAnimatorState(bool startRepairing) {
    if (!isBuilding() || !postionData || !buildingAnimator) return;
    // Smoke belongs to a ruin at rest and goes off when a repair starts.
    smokeObject->object().setActive(!startRepairing && isRuined());
    // Returns before the animator is touched: its state changes only at the next call with false,
    // which also ends the repair display.
    if (startRepairing) return repairSorting->enableRepairing();
    buildingAnimator->setInteger(AnimatorConstants::State,
                                 isRuined() ? AnimatorConstants::BUILDING_Damaged : AnimatorConstants::BUILDING_Normal);
    repairSorting->disableRepairing();
}

void BuildingController::layerSorting() {
    sortRenderers(GameEngine::CurrentController() && isHandled());
    if (repairSorting && repairSorting->object().activeSelf()) {
        // The repair display takes the piece's own order but sits on the tornado's layer.
        repairSorting->sortLayer(SortingOrder, LayerConstants::Layer_Tornado);
    }
}

void BuildingController::handleArrow() {
    if (!arrowObject) return;
    // During the tutorial these two kinds may show an arrow although they need not be buildings.
    const bool inLesson = !FtueManager::isFtueComplete() && (type == BuildingType::Power || type == BuildingType::BT3);
    if (!isBuilding() && !inLesson) return;
    // Asked again at each step, so the arrow goes as soon as the piece is ruined, stops being a
    // target or leaves the screen.
    enableArrowObject(!isRuined() && isTarget() && Util::isOnScreen(object().position()));
}

void BuildingController::enableArrowObject(bool enable) {
    if (arrowObject) arrowObject->setActive(enable && GameEngine::Instance().EngineState() == State::State_Play);
}

void BuildingController::DestroyObject() {
    SoundManager::Play(SOUND::SOUND_REMOVE_EFFECT);
    object().destroy();
}

}  // namespace zephrun
