#pragma once

#include "core/base/Runtime.h"
#include "village/objects/SpriteLayeringData.h"

namespace zephrun {

class ANode;
class FootprintTiles;

/// What map objects and defences share: a footprint on the grid, health, sorting, and being picked up and put down.
class MapPiece : public Component {
public:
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

    /// The look of the edited object.
    void startEditOption();
    /// Blinks for as long as it is edited.
    void startEditMode();
    void setAnimatorState(int animatorState);

protected:
    void onContactStay(Collider& other) override;

    bool isEdited() const;
    Vec2 middleOf(int row, int col) const;
    /// Marks the footprint's cells free or taken.
    void writeFootprint(bool available) const;
    /// Raised, it is drawn over its neighbours.
    void sortRenderers(bool raised);
    bool isHandled() const { return isSelected || buyMode || isInDragMode || isEdited(); }

    /// A touch went down on it.
    void select();
    /// Starts the drag once the touch has rested long enough; true when it did.
    bool startDragIfHeld();
    /// Moves a dragged object to the cell under the pointer; true when there is one that it may stand on.
    bool followPointer();
    Routine pop();
    /// Jumps up and shrinks to nothing.
    Routine jumpAway(bool forGood);

    ANode* node = nullptr;
    /// Where and how it stood before this edit.
    ANode* prevNode = nullptr;
    int prevFlipID = 1;
    bool buyMode = false, isSelected = false, isInDragMode = false;
    double timeSelected = 0;
    SortingLayer layer;

private:
    Routine tap();
    Routine editMode();
    void hop(float hopHeight, Seconds time);

    Vec2 pointerDiff{0};
    bool isScaling = false;
    RoutineHandle blinking;
};

}  // namespace zephrun
