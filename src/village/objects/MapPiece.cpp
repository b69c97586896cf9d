/*
 * Picks up, drags, puts down and sorts a grid piece, and animates its visual root apart from the
 * object itself. select starts the clock, startDragIfHeld begins the drag after the hold, and
 * followPointer hands new cells to setData. cancelEdit ends an edit with a jump: a bought piece is
 * destroyed, a moved one goes back through putBack. The routines share the animator, which has to
 * be turned on again after a hop.
 */
#include "village/objects/MapPiece.h"

#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/base/LayerConstants.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "village/camera/CameraController.h"
#include "village/editing/FootprintTiles.h"
#include "village/grid/Depth.h"
#include "village/grid/Grid.h"

namespace zephrun {

namespace {

/// How long a touch must rest before it drags: a placed object, and one that was just bought.
constexpr double HoldSeconds = 0.5, BoughtHoldSeconds = 0.05;
constexpr int CanvasOffset = 15;

Vec2 pointerInWorld() {
    return CameraController::mainCamera->screenToWorld(Input::pointer());
}

}  // namespace

int MapPiece::getLayerValue(int /*sizeX*/, int row, int col) {
    return Depth::layerValue(row, col);
}

bool MapPiece::isEdited() const {
    return GameEngine::editedPiece() == this;
}

bool MapPiece::isOnFreeCells() const {
    return node && Util::isItemOnValidPosition(node->gridX, node->gridY, Width(), Height());
}

Vec2 MapPiece::middleOf(int row, int col) const {
    // Halves are rounded down: a 3 by 3 footprint at row 10, column 4 has its middle at 11, 5. Off
    // the grid the object's own position stands in.
    const ANode* middle = Grid::Instance().GetNode(row + Width() / 2, col + Height() / 2);
    return middle ? middle->position : object().position();
}

void MapPiece::standOn(ANode* cell, bool doJump) {
    // Placing restores full health. Without a cell the object is not moved; it just looks up the
    // cell beneath it.
    health = maxHealth;
    node = cell ? cell : Grid::Instance().NodeFromWorldPointToIsoPoint(object().position());
    if (cell) object().setPosition(cell->position);
    if (cell && doJump) startRoutine(pop());
}

void MapPiece::writeFootprint(bool available) const {
    if (node) Util::writeCollisionCell(node->gridX, node->gridY, Width(), Height(), available);
}

void MapPiece::sortRenderers(bool raised) {
    if (!node) return;
    const int order = Depth::sortingOrder(node->gridX, node->gridY, Width(), Height());
    const SortingLayer& wanted = raised ? LayerConstants::Layer_Tornado : LayerConstants::Layer_Map_Objects;
    // Sorting is skipped unless the order or the layer changed, so frequent calls cost little.
    if (order == SortingOrder && wanted.rank == layer.rank) return;

    SortingOrder = order;
    layer = wanted;
    for (const SpriteLayeringData& renderer : spriteSortingData) renderer.sort(order, layer);
    // Over the tornado, whose funnel would hide the very bar that it fills.
    if (canvas) SpriteLayeringData(*canvas, CanvasOffset).sort(order, LayerConstants::Layer_Sky);
}

// A stunned tornado does not raise the flag, but neither does it lower one that is already up.
void MapPiece::onContactStay(Collider& other) {
    if (GameEngine::Instance().EngineState() != State::State_Play) {
        isTakingDamage = false;
    } else if (other.object().tag == TornadoMover::Tag && !TornadoMover::Instance().IsStun()) {
        isTakingDamage = true;
    }
}

bool MapPiece::takesTouches() const {
    return !UIHandler::isUiActive && GameEngine::Instance().EngineState() != State::State_Play && !iscancelling;
}

void MapPiece::select() {
    if (GameEngine::isInEditMode() && !isEdited()) return;
    isSelected = true;
    // A piece under edit keeps its old timeSelected, so unless CustomOnMouseUp reset the clock it
    // can be dragged without a new wait.
    if (isEdited()) return;
    timeSelected = Time::now();
    if (GameEngine::Instance().EngineState() == State::State_menu && !isInDragMode && !isScaling) startRoutine(tap());
}

void MapPiece::CustomOnMouseUp(bool reseTime) {
    if (reseTime) timeSelected = Time::now();
    isSelected = isInDragMode = false;
}

bool MapPiece::startDragIfHeld() {
    const double held = Time::now() - timeSelected;
    // After 0.2 s a bought piece is dragged, a placed one not yet.
    if (!isSelected || isInDragMode || (buyMode ? held < BoughtHoldSeconds : held <= HoldSeconds)) return false;
    isInDragMode = true;
    // The distance from pointer to piece is kept, so that the piece does not jump to the pointer
    // when the drag starts.
    pointerDiff = object().position() - pointerInWorld();
    return true;
}

bool MapPiece::followPointer() {
    if (!isSelected || !isInDragMode) return false;
    ANode* cell = Grid::Instance().NodeFromWorldPointToIsoPoint(pointerInWorld() + pointerDiff);
    if (!cell || cell == node || !cell->CanMoveTornado) return false;
    setData(cell, false);
    return true;
}

void MapPiece::startEditOption() {
    editOptionAnimator->setInteger(AnimatorConstants::State, AnimatorConstants::BUILDING_EDIT);
    startEditMode();
}

void MapPiece::startEditMode() {
    if (!blinking.running()) blinking = startRoutine(editMode());
}

void MapPiece::setAnimatorState(int animatorState) {
    editOptionAnimator->setEnabled(true);
    editOptionAnimator->setInteger(AnimatorConstants::State, animatorState);
}

Routine MapPiece::editMode() {
    constexpr Color Faded{0, 0, 0, 0.5f};
    // Tested once per full cycle, so the picture ends on white, up to a second after the edit is
    // over.
    while (isEdited()) {
        co_await colorTo(*spriteSortingData.front().sprite, Faded, 0.5s);
        co_await colorTo(*spriteSortingData.front().sprite, Colors::White, 0.5s);
    }
}

Routine MapPiece::tap() {
    isScaling = true;
    SoundManager::Play(SOUND::Sound_Notification);
    scaleTo(editOptionAnimator->object(), 1.1f, 0.2s);
    co_await 0.2s;
    scaleTo(editOptionAnimator->object(), 1.0f, 0.1s);
    co_await 0.2s;
    isScaling = false;
}

// In the object's own coordinates, so that it lands right even when it is dragged meanwhile.
void MapPiece::hop(Object& visual, float hopHeight, Seconds time) {
    // A parabola: with height 2 it is 0 at t = 0, 2 at t = 0.5 and 0 at t = 1. Linear easing keeps
    // t even in time.
    const auto arc = [&visual, hopHeight](float t) { visual.setLocalPosition({0, 4 * hopHeight * t * (1 - t)}); };
    tweenValue(visual, 0, 1, time, arc).ease(Ease::Linear);
}

void MapPiece::hopToSize(float hopHeight, Seconds hopTime, float scale, Seconds scaleTime) {
    if (baseTiles) baseTiles->tiles.clear();
    // Otherwise the animator could work against the tweens on the same object. pop turns it on
    // again; after jumpAway, setAnimatorState does.
    editOptionAnimator->setEnabled(false);
    hop(editOptionAnimator->object(), hopHeight, hopTime);
    scaleTo(editOptionAnimator->object(), scale, scaleTime);
}

Routine MapPiece::pop() {
    editOptionAnimator->object().setScale(0);
    hopToSize(2, 0.15s, 1, 0.3s);
    GameEngine::Instance().showAppearEffec(middleOf(node->gridX, node->gridY));
    co_await 0.3s;
    editOptionAnimator->setEnabled(true);
}

Routine MapPiece::jumpAway(bool forGood) {
    hopToSize(4, forGood ? 0.15s : 0.1s, 0, forGood ? 0.3s : 0.2s);
    co_await 0.3s;
    vanished();
    if (forGood) object().destroy();
}

Routine MapPiece::editCancelRoutine() {
    co_await jumpAway(false);
    // Runs while the piece is shrunk to nothing, so the move back is unseen. Clearing prevNode
    // lets the next edit note a new start.
    putBack(std::exchange(prevNode, nullptr));
    setAnimatorState(AnimatorConstants::BUILDING_EDIT_DONE);
    co_await 0.2s;
    co_await pop();
    // Lowered last, so the piece takes no touches before it has landed.
    iscancelling = false;
}

void MapPiece::cancelEdit() {
    const bool wasBought = std::exchange(buyMode, false);
    iscancelling = true;
    startRoutine(wasBought ? jumpAway(true) : editCancelRoutine());
}

}  // namespace zephrun
