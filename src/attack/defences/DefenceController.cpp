/*
 * Keeps a defence's look, cells and status bar in step with its record. The record's state chooses
 * the look and whether cells are taken, while the engine's state, village or attack, decides
 * whether a waiting trap shows and which kind of bar appears. Each step runs the kind's own
 * behaviour, follows the pointer, sorts the layers and then updates the bar. The record has to be
 * set before setData(): without one the look stays as it is and no cells are taken.
 */
#include "attack/defences/DefenceController.h"

#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "village/grid/ANode.h"
#include "village/inventory/TIME_DEFENCE.h"

namespace zephrun {

using enum DEFENCE_STATE;
using enum DEFENCE_TYPE;

void DefenceController::setData(ANode* cell, bool doJump) {
    standOn(cell, doJump);
    if (!cell && takesUpCells()) writeFootprint(false);
    setDefenceInitialState();
    layerSorting();
}

void DefenceController::setLook(int state) {
    if (defenceAnimator) defenceAnimator->setInteger(AnimatorConstants::State, state);
}

void DefenceController::setDefenceInitialState() {
    if (!defenceData || !defenceAnimator) return;
    const bool inAction = isIn(DEFENCE_IN_ACTION);
    if (type == NON_CROSSABBLE_WALLS && inAction) return;
    if (type == NON_CROSSABBLE_WALLS && isIn(DEFENCE_USED)) return removeWall();
    if (isIn(DEFENCE_USED)) return setLook(AnimatorConstants::DEFENCE_DAMAGED);
    if (type == FLYING_CHOPPER && inAction) return setLook(AnimatorConstants::DEFENCE_ATTACK);
    // In an attack the traps lie hidden until they act.
    const bool shows = (type == EMPTY_CHEST && inAction) || GameEngine::Instance().EngineState() == State::State_menu;
    setLook(shows ? AnimatorConstants::DEFENCE_NORMAL : AnimatorConstants::DEFENCE_HIDDEN);
}

bool DefenceController::takesUpCells() const {
    return type != FLYING_CHOPPER && (isIn(DEFENCE_AVAILABLE) || isIn(DEFENCE_IN_ACTION));
}

void DefenceController::occupyCells() {
    if (takesUpCells()) holdCells(true);
}

void DefenceController::holdCells(bool hold) {
    // exchange() stores the new value and gives the old one, so a repeated call writes nothing. A
    // wall needs its node by now.
    if (hold == std::exchange(holdsCells, hold)) return;
    writeFootprint(!hold);
    if (type == NON_CROSSABBLE_WALLS) Util::setCanTornadoMove(node->gridX, node->gridY, width, height, !hold);
}

void DefenceController::removeWall() {
    // The cells are given back first, while the wall still has its node and place.
    holdCells(false);
    GameEngine::Instance().removeDefenceController(*this);
    DestroyObject();
}

Vec2 DefenceController::getMiddlePoint() const {
    return defenceData ? middleOf(defenceData->Row(), defenceData->Col()) : object().position();
}

void DefenceController::onStep() {
    if (defenceData && node) stepKind();
    if (followPointer()) GameEngine::Instance().ChangeCellColorIfNotAvailbleDefence(false);
    layerSorting();
    if (canvas && progressbar) showStatus();
}

void DefenceController::layerSorting() {
    sortRenderers(type == FLYING_CHOPPER || (GameEngine::CurrentDefenceContoller() && isHandled()));
}

void DefenceController::showStatus() {
    const bool inVillage = GameEngine::Instance().EngineState() == State::State_menu;
    if (!isTimedDefence(type)) {
        canvas->setEnabled(!buyMode && !inVillage && health < maxHealth && !isDestoryCalled);
        // Fills as health falls, from 0 at full health to 1 at none.
        if (canvas->enabled()) progressbar->fillAmount = 1 - health / maxHealth;
        return;
    }
    canvas->setEnabled(!buyMode && inVillage && defenceData);
    if (canvas->enabled()) showTimeLeft();
}

void DefenceController::showTimeLeft() {
    const auto span = static_cast<double>(TIME_DEFENCE::lifeSpan());
    const double left = std::max(0.0, span - static_cast<double>(TIME_DEFENCE::ageOf(defenceData->StartTime())));
    const int64_t seconds = saturate(left / 1000);
    // Steps come far more often than seconds pass, so the bar and text change only with the
    // second. The field starts at -1, which no time left can equal, so the first call draws.
    if (seconds == std::exchange(secondsShown, seconds)) return;
    // A negative age would leave more than the whole span, hence the limit of 1.
    progressbar->fillAmount = span > 0 ? static_cast<float>(std::min(1.0, left / span)) : 0;
    remainingTimeText->setText(Util::GetTimeStringfromMilliseconnds(left));
}

}  // namespace zephrun
