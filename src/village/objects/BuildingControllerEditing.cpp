/*
 * Handles a building's editing in the village: picking up, confirming, undoing, flipping and
 * repairing. A touch selects it, a long enough hold starts the drag and makes it the edited piece,
 * and editDone or putBack settles where it stands. The footprint is freed while a placed piece is
 * moved and marked taken again at either end.
 */
#include "core/base/AnimatorConstants.h"
#include "core/effects/CoinAdder.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/Postion.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "platform/motion/Animator.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/grid/ANode.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

void flyStar(Vec2 from) {
    CoinAdder::Instance().addCoin(from, 1, EffectType::TYPE_STAR_MAINMENU, false);
}

}  // namespace

void BuildingController::CustomOnMouseDown() {
    if (isStaticObj || !takesTouches()) {
        isSelected = false;
        if (iscancelling && isEdited()) GameEngine::setCurrentController(nullptr);
        return;
    }
    select();
}

void BuildingController::CustomOnMouseOver() {
    if (!startDragIfHeld()) return;
    GameEngine::setCurrentController(this);
    // prevNode stays set through later drags of the same edit, so the first place remains the one
    // to return to; a bought piece has none. Freeing the old cells lets the piece be laid across
    // part of them.
    if (buyMode || prevNode) return;
    prevNode = node;
    prevFlipID = postionData->flipId;
    writeFootprint(true);
}

void BuildingController::editDone() {
    // Written before completePurchase, whose star starts at getMiddlePoint, which goes by the
    // record.
    postionData->row = node->gridX;
    postionData->col = node->gridY;
    if (buyMode) completePurchase();
    prevNode = nullptr;
    editOptionAnimator->setInteger(AnimatorConstants::State, AnimatorConstants::BUILDING_EDIT_DONE);
    GameEngine::Instance().showAppearEffec(getMiddlePoint());
    writeFootprint(false);
}

void BuildingController::completePurchase() {
    buyMode = false;
    GameEngine& engine = GameEngine::Instance();
    const int64_t price = engine.getBuildingPrice(type);
    // Money is taken on confirming, so a cancelled purchase costs nothing.
    UIHandler::Instance().evaluateCoins(-static_cast<double>(price), true, "PlantBuilding");
    AnalyticsData::addCoinsConsumed(price);
    flyStar(getMiddlePoint());
    engine.addMapObject(*this);
    startRoutine(repairingRutine());
    if (FtueManager::isAt(ACTION_TO_DO::ASK_TO_Confirm_BuildingBuy)) {
        CustomAnalytics::logFtueEvent(static_cast<int>(FtueManager::FtueIndex()),
                                      "Confirmed first building plantation.");
        FtueManager::callHelpActionDone(false);
    }
}

Routine BuildingController::repairingRutine() {
    setBuildingAnimatorState(true);
    co_await 1s;
    setBuildingAnimatorState(false);
}

void BuildingController::vanished() {
    GameEngine::Instance().showPuffEffec(object().position());
}

void BuildingController::putBack(ANode* cell) {
    // Turned back before the footprint is marked, because a turned 2 by 3 piece covers 3 by 2
    // cells.
    if (cell) postionData->flipId = prevFlipID;
    setData(cell, false);
    writeFootprint(false);
}

void BuildingController::Flip() {
    SoundManager::Play(SOUND::SOUND_POP_UP);
    if (!postionData) return;
    postionData->flipId = isMirrored() ? 1 : -1;
    FlipObject();
}

void BuildingController::startRepairing() {
    setBuildingAnimatorState(true);
}

bool BuildingController::repair() {
    // Read before the record is cleared, or the star and the result would be lost.
    const bool wasDamaged = isRuined();
    if (wasDamaged) flyStar(getMiddlePoint());
    postionData->isDamaged = false;
    setBuildingAnimatorState(false);
    return wasDamaged;
}

}  // namespace zephrun
