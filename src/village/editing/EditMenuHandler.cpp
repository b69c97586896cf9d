/*
 * Runs the bar through one edit: enabling the object slides it in, and confirming or cancelling
 * slides it out and then disables it. A confirmed edit is committed at once, while a cancelled one
 * is undone only when the slide has ended. `closing` tracks just the slide after a confirmation.
 */
#include "village/editing/EditMenuHandler.h"

#include "attack/defences/DefenceController.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/engine/GameEngine.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "platform/motion/Tween.h"

namespace zephrun {

namespace {

constexpr Seconds SlideTime = 0.3s;

/// Of the defences, only a wall has two sides.
bool canFlip() {
    const DefenceController* defence = GameEngine::CurrentDefenceContoller();
    return !defence || defence->type == DEFENCE_TYPE::NON_CROSSABBLE_WALLS;
}

}  // namespace

void EditMenuHandler::openEditMenu() {
    // The object stays active until hideEditMenu ends, so enabling it would not bring the bar
    // back; the pending disable is stopped and the slide reversed here.
    if (closing.running()) {
        closing.stop();
        showEditMenu();
    }
    object().setActive(true);
}

void EditMenuHandler::showEditMenu() {
    cancelImage->grey = !FtueManager::isFtueComplete();
    flipImage->grey = !FtueManager::isFtueComplete() || !canFlip();
    slide(endY);
}

Routine EditMenuHandler::hideEditMenu(bool isCancel) {
    slide(startY);
    co_await SlideTime;
    flipImage->grey = false;
    if (isCancel) GameEngine::Instance().editOptionCancel();
    object().setActive(false);
}

void EditMenuHandler::slide(float y) {
    slideTo(*rect, {rect->anchoredPosition().x, y}, SlideTime);
}

void EditMenuHandler::editConfirm() {
    SoundManager::Play(SOUND::SOUND_TAP);
    GameEngine& engine = GameEngine::Instance();
    // On a spot that is not valid nothing is committed, and the bar stays open for another try.
    if (!engine.isItemOnValidPotion()) return;
    const bool wasBuilding = engine.editOptionDone();
    // A cancel that is still sliding out must not hit the next edit.
    stopAllRoutines();
    closing = startRoutine(hideEditMenu(false));
    HttpRequestHandler::Instance().addHttpRequest(wasBuilding ? HTTP_STATE::UPDATE_POSITIONS
                                                              : HTTP_STATE::UPDATE_DEFENCE_DATA);
}

void EditMenuHandler::editCancel() {
    SoundManager::Play(SOUND::SOUND_TAP);
    // After a confirmation the edit is already done, so a late tap has nothing left to undo.
    if (!closing.running()) startRoutine(hideEditMenu(true));
}

void EditMenuHandler::editFlip() {
    SoundManager::Play(SOUND::SOUND_TAP);
    if (canFlip()) GameEngine::Instance().editFlip();
}

}  // namespace zephrun
