#pragma once

#include "core/base/Runtime.h"
#include "village/objects/SpriteLayeringData.h"

namespace zephrun {

class ANode;
class FootprintTiles;

/// What map objects and defences share: a footprint on the grid, health, sorting, and being picked up and put down.
class MapPiece : public Component {
public:
    /// For the scene's effects: raised in every frame in which a piece loses health, and when it breaks.
    static inline Event<const MapPiece&> struck, broken;

    /// On the visual root, which hops and scales while the object itself stays on its cell.
    Ref<Animator> editOptionAnimator;
    Ref<FootprintTiles> baseTiles;
    /// The footprint as drawn, along the rows and along the columns.
    int width = 3, height = 3;
    /// Every renderer; the first is the main picture.
    std::vector<SpriteLayeringData> spriteSortingData;
    /// Holds the bar above the object.
    Ref<Canvas> canvas;
    float health = 100, maxHealth = 100;
    /// The tornado touches it.
    bool isTakingDamage = false;
    int SortingOrder = 0;

    /// Places it on the cell, or without one on the cell under it.
    virtual void setData(ANode* cell, bool doJump) = 0;
    /// The footprint as it stands.
    virtual int Width() const { return width; }
    virtual int Height() const { return height; }
    /// The footprint's bottom cell.
    ANode* Node() const { return node; }
    bool isOnFreeCells() const;
    /// The middle cell of the footprint that its record gives, or else its own position.
    virtual Vec2 getMiddlePoint() const = 0;
    static int getLayerValue(int sizeX, int row, int col);

    bool IsSelected() const { return isSelected; }
    void setIsSelected(bool selected) { isSelected = selected; }
    bool IsInDragMode() const { return isInDragMode; }
    void setIsInDragMode(bool dragged) { isInDragMode = dragged; }
    /// Bought, and not yet confirmed.
    bool isInBuyMode() const { return buyMode; }
    void setIsInBuyMode(bool buying) { buyMode = buying; }

    void CustomOnMouseUp(bool reseTime);
    /// The look of the edited object.
    void startEditOption();
    /// Blinks for as long as it is edited.
    void startEditMode();
    void setAnimatorState(int animatorState);

protected:
    void onContactStay(Collider& other) override;

    bool isEdited() const;
    Vec2 middleOf(int row, int col) const;
    /// The part of setData that all kinds share.
    void standOn(ANode* cell, bool doJump);
    /// Marks the footprint's cells free or taken.
    void writeFootprint(bool available) const;
    /// Raised, it is drawn over its neighbours.
    void sortRenderers(bool raised);
    bool isHandled() const { return isSelected || buyMode || isInDragMode || isEdited(); }

    /// False under a page, in an attack, and while it returns from a cancelled edit.
    bool takesTouches() const;
    /// A touch went down on it.
    void select();
    /// Starts the drag once the touch has rested long enough; true when it did.
    bool startDragIfHeld();
    /// Moves a dragged object to the cell under the pointer; true when that is another one.
    bool followPointer();
    /// A bought piece goes away; a moved one returns to where it stood.
    void cancelEdit();
    /// Undoes a move: to that cell, and as it was turned there.
    virtual void putBack(ANode* cell) = 0;
    /// It has jumped away.
    virtual void vanished() {}
    static void hop(Object& visual, float hopHeight, Seconds time);

    ANode* node = nullptr;
    /// Where and how it stood before this edit.
    ANode* prevNode = nullptr;
    int prevFlipID = 1;
    bool buyMode = false, isSelected = false, isInDragMode = false, iscancelling = false;
    double timeSelected = 0;

private:
    Routine tap();
    Routine editMode();
    Routine pop();
    Routine jumpAway(bool forGood);
    Routine editCancelRoutine();
    void hopToSize(float hopHeight, Seconds hopTime, float scale, Seconds scaleTime);

    SortingLayer layer;
    Vec2 pointerDiff{0};
    bool isScaling = false;
    RoutineHandle blinking;
};

}  // namespace zephrun
