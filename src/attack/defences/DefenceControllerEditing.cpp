/*
 * Lets the player pick up, move, confirm or cancel a defence while the grid stays in step. pickUp
 * remembers the origin and frees its cells, and then either editDone claims the new cells and
 * stores the position or putBack restores the old flip and cells. prevNode links these steps: it
 * is null until a placed defence is picked up.
 */
#include "attack/defences/DefenceController.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "platform/data/EnumNames.h"
#include "platform/motion/Animator.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/grid/ANode.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

void DefenceController::CustomOnMouseDown() {
    if (isPlacedChopper() || !takesTouches()) return CustomOnMouseUp(false);
    select();
}

void DefenceController::CustomOnMouseDrag() {
    if (isPlacedChopper()) return CustomOnMouseUp(false);
    if (!startDragIfHeld()) return;
    GameEngine::setCurrentDefenceContoller(this);
    // A drag calls this repeatedly, and prevNode keeps pickUp from saving a later spot as the
    // origin.
    if (!buyMode && !prevNode) pickUp();
}

// All that it closed is opened again, or the spot would stay barred to everything that is dragged later.
void DefenceController::pickUp() {
    prevNode = node;
    prevFlipID = defenceData->FlipID();
    originWasOpen = node->CanMoveTornado;
    holdCells(false);
    node->CanMoveTornado = true;
}

void DefenceController::editDone() {
    // Cleared before the defence is listed: the wall census adds an edited wall in buy mode to the
    // listed ones and would count this one twice.
    const bool wasBought = std::exchange(buyMode, false);
    if (wasBought) {
        GameEngine::wasDefenceInBuyMode = true;
        defenceData->setDefenceState(DEFENCE_STATE::DEFENCE_IN_ACTION);
        GameEngine::Instance().addDefenceController(*this);
        CustomAnalytics::Instance().DefencePlaced(enumName(type));
        DefenceManager::Instance().defenceElementPlanted(type);
    }
    setDefenceInitialState();
    prevNode = nullptr;
    editOptionAnimator->setInteger(AnimatorConstants::State, AnimatorConstants::BUILDING_EDIT_DONE);
    defenceData->setPostion(node->gridX, node->gridY, width, height, wasBought);
    node->CanMoveTornado = false;
    occupyCells();
}

void DefenceController::editCancel() {
    // A defence that was placed earlier is not returned to stock by cancelling its move.
    if (buyMode) defenceData->returnToStock();
    cancelEdit();
}

void DefenceController::putBack(ANode* cell) {
    if (cell) defenceData->setFlipID(prevFlipID);
    setData(cell, false);
    occupyCells();
    // The drag needed the origin open; a confirmed defence had closed it.
    if (cell) cell->CanMoveTornado = originWasOpen;
}

void DefenceController::Flip() {
    if (!defenceData) return;
    const bool wasUnflipped = defenceData->FlipID() == DEFENCE_ELEMENT::Unflipped;
    defenceData->setFlipID(wasUnflipped ? DEFENCE_ELEMENT::Flipped : DEFENCE_ELEMENT::Unflipped);
}

}  // namespace zephrun
