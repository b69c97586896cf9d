/*
 * Turns touches and the mouse into selecting, dragging and releasing objects on the map, and
 * carries the edit through to its end. Each frame reads one kind of input, finds the colliders
 * under the pointer and passes the press to a single widget of each kind that may react. While
 * something is edited, it alone receives the pointer. Confirming or cancelling clears the current
 * object, which is static and shared by the whole game, and with it the edit mode.
 */
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "village/ambient/BirdsGenerator.h"
#include "village/camera/CameraController.h"
#include "village/editing/EditBuildingTouchHandler.h"
#include "village/editing/EditDefenceTouchHandler.h"
#include "village/editing/EditMenuHandler.h"
#include "village/editing/FootprintTiles.h"
#include "village/grid/ANode.h"

namespace zephrun {

namespace {

/// A press that has wandered further, in screen units, is a pan and picks nothing up.
constexpr float PanDistance = 14;
/// In the tutorial, any move of a held mouse counts as trying to drag the tornado.
constexpr float DragTryDistance = 0.5f;

/// Among the hits, the widget of the edited object, or while none is edited the one that is drawn on top.
template <class Widget>
Widget* widgetAmong(std::span<Collider* const> hits, const MapPiece* edited = nullptr) {
    Widget* top = nullptr;
    for (const Collider* hit : hits) {
        Widget* widget = hit->object().get<Widget>();
        // During an edit, hits on other objects are skipped even where they are drawn above the
        // edited one.
        if (!widget || (edited && widget->parent.get() != edited)) continue;
        // The comparison is strict, so among equal sorting orders the first hit wins.
        if (!top || widget->parent->SortingOrder > top->parent->SortingOrder) top = widget;
    }
    return top;
}

template <class Widget>
void touch(const Widget* widget, bool down) {
    if (!widget) return;
    down ? widget->CustomOnMouseDown() : widget->CustomOnMouseDrag();
}

bool isSteeringLesson(State state) {
    return state == State::State_Play && !FtueManager::isFtueComplete();
}

}  // namespace

void GameEngine::onStep() {
    Input::usesTouch() ? HandleTouch() : HandleMouse();
    BirdsGenerator::Instance().CustomUpate();
}

bool GameEngine::takesVillageInput() const {
    // All three must hold: a still camera, raycasts switched on, and a village that is not being
    // left.
    return !CameraController::isMoving && isEnableRaycast && isVillageOpen();
}

void GameEngine::HandleTouch() {
    const std::span<const Touch> touches = Input::touches();
    if (touches.empty()) return;
    const Touch& first = touches.front();
    if (isSteeringLesson(state) && first.phase == Touch::Phase::Moved)
        TornadoMover::Instance().setHasTriedDragging(true);
    if (first.phase == Touch::Phase::Ended) return releaseAll();
    // The finger that outlasts a pinch must not lift what it began on.
    if (touches.size() > 1 && !isInEditMode()) return releaseAll();
    // A moving finger stops here, so touchMap hears of the first contact and of a finger at rest.
    if (touches.size() != 1 || !takesVillageInput() || first.phase == Touch::Phase::Moved) return;
    // Recorded before touchMap, which measures the distance from this point. A press therefore
    // starts at distance 0.
    if (first.phase == Touch::Phase::Began) lastPanPosition = first.position;
    touchMap(first.position, first.phase == Touch::Phase::Began);
}

void GameEngine::HandleMouse() {
    // Handled before the held check, since the button is normally no longer held in the frame of
    // its release.
    if (Input::released()) releaseAll();
    if (!Input::held()) return;
    if (Input::pressed()) lastPanPosition = Input::pointer();
    if (takesVillageInput()) {
        touchMap(Input::pointer(), Input::pressed());
    } else if (isSteeringLesson(state) && glm::distance(Input::pointer(), lastPanPosition) > DragTryDistance) {
        TornadoMover::Instance().setHasTriedDragging(true);
    }
}

void GameEngine::touchMap(Vec2 screenPoint, bool down) {
    // An edit skips both tests, so the object can be dragged further than a pan allows and under
    // the interface.
    if (!isInEditMode()) {
        if (Util::IsPointerOverUIObject()) return;
        // The map moves with the pointer, so a pan that began on a house would otherwise count as holding it.
        if (glm::distance(screenPoint, lastPanPosition) > PanDistance) return releaseAll();
    }
    const std::vector<Collider*> hits = Physics::collidersAt(CameraController::mainCamera->screenToWorld(screenPoint));
    if (!currentDefenceContoller) touch(widgetAmong<EditBuildingTouchHandler>(hits, currentController), down);
    // Checked after the building's turn: if that touch began an edit, the defence underneath is
    // left alone.
    if (!currentController) touch(widgetAmong<EditDefenceTouchHandler>(hits, currentDefenceContoller), down);
}

// Whatever lies under the pointer by now: an object that stayed behind at the shore must not stick to it.
void GameEngine::releaseAll() {
    // The edited object is released by itself, so it need not be in the lists below. If it is
    // listed, it gets the call twice.
    if (currentController) currentController->CustomOnMouseUp(false);
    if (currentDefenceContoller) currentDefenceContoller->CustomOnMouseUp(false);
    for (BuildingController* building : mapObjects) {
        if (building) building->CustomOnMouseUp(false);
    }
    for (DefenceController* defence : defenceControllers) {
        if (defence) defence->CustomOnMouseUp(false);
    }
}

void GameEngine::handleMouseButtonUp() {
    for (BuildingController* building : mapObjects) {
        if (building) building->CustomOnMouseUp(true);
    }
}

EditBuildingTouchHandler* GameEngine::getTopMostContrller(std::span<Collider* const> hits) {
    return widgetAmong<EditBuildingTouchHandler>(hits);
}

EditDefenceTouchHandler* GameEngine::getTopMostDefenceContrller(std::span<Collider* const> hits) {
    return widgetAmong<EditDefenceTouchHandler>(hits);
}

void GameEngine::setCurrentController(BuildingController* controller) {
    // Set before the edit starts, so that whatever startEditing calls already finds this object as
    // the current one. Passing none just ends the selection and leaves the menu as it is.
    currentController = controller;
    if (controller) Instance().startEditing(*controller);
}

void GameEngine::setCurrentDefenceContoller(DefenceController* controller) {
    currentDefenceContoller = controller;
    if (controller) Instance().startEditing(*controller);
}

void GameEngine::startEditing(MapPiece& piece) {
    piece.startEditOption();
    openEditMenu();
}

void GameEngine::openEditMenu() {
    editMenu->openEditMenu();
}

MapPiece* GameEngine::editedPiece() {
    if (currentController) return currentController;
    return currentDefenceContoller;
}

bool GameEngine::isItemOnValidPotion() const {
    const MapPiece* piece = editedPiece();
    // False as well when nothing is being edited.
    return piece && piece->isOnFreeCells();
}

bool GameEngine::editOptionDone() {
    if (BuildingController* building = currentController) {
        building->setIsSelected(false);
        building->editDone();
        // Cleared after editDone, so during that call the game still counts as being in edit mode.
        currentController = nullptr;
    } else if (DefenceController* defence = currentDefenceContoller) {
        defence->setIsSelected(false);
        defence->editDone();
        currentDefenceContoller = nullptr;
        return false;
    }
    // Also reached when nothing was being edited.
    return true;
}

void GameEngine::editOptionCancel() {
    if (BuildingController* building = currentController) {
        // Any hold on the object is let go before its edit is undone.
        building->CustomOnMouseUp(false);
        building->editCancel();
        currentController = nullptr;
    }
    if (DefenceController* defence = currentDefenceContoller) {
        defence->CustomOnMouseUp(false);
        defence->editCancel();
        currentDefenceContoller = nullptr;
    }
}

void GameEngine::editFlip() {
    if (currentController) currentController->Flip();
    if (currentDefenceContoller) currentDefenceContoller->Flip();
    // Flipping may change which cells are covered, so the tiles are worked out again.
    showTakenCells(editedPiece(), false);
}

void GameEngine::ChangeCellColorIfNotAvailble(bool setnormal) {
    showTakenCells(currentController, setnormal);
}

void GameEngine::ChangeCellColorIfNotAvailbleDefence(bool setnormal) {
    showTakenCells(currentDefenceContoller, setnormal);
}

void GameEngine::showTakenCells(MapPiece* piece, bool setnormal) const {
    if (!piece || !piece->baseTiles || !piece->Node()) return;
    std::vector<FootprintTiles::Tile>& tiles = piece->baseTiles->tiles;
    // Emptied before the test, so that hiding the tiles and moving to a free spot both leave none
    // behind.
    tiles.clear();
    if (setnormal || piece->isOnFreeCells()) return;

    const auto [row, col] = piece->Node()->Id();
    // Despite the function's name, a true entry means that the cell is available. Its indices
    // count from the object's own corner, not from the grid's.
    const auto available = Util::InvalidRowCol(row, col, piece->Width(), piece->Height());
    for (int i = 0; i < piece->Width(); ++i) {
        for (int j = 0; j < piece->Height(); ++j) {
            // At node (4, 7) with width 2 and height 3, this adds six tiles: rows 4 and 5, columns
            // 7 to 9.
            tiles.push_back({{row + i, col + j}, available[i][j] ? AvailableCellColor : NotAvailableCellColor});
        }
    }
}

}  // namespace zephrun
