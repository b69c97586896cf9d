/*
 * Supplies the parts that map pieces are put together from: sorted pictures, the ground collider,
 * the visual root, the edit controls and the bar. Nearly all placing goes through Footprint, which
 * turns a size in cells into the corners of a diamond, so the piece's width and height must be set
 * beforehand. addVisualRoot must run before addEditParts, which adds its clips to the animator
 * made there.
 */
#include "scenes/village/PieceParts.h"

#include "core/base/AnimatorConstants.h"
#include "village/ambient/extraHandler.h"
#include "village/editing/FootprintTiles.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

/// One cell up the rows, and one up the columns.
constexpr Vec2 RowStep{0.805f, 0.405f}, ColumnStep{-0.805f, 0.405f};
/// World units to an interface unit of a bar.
constexpr float BarScale = 0.022f;
/// The edit animator's state before the first edit, which has no clip.
constexpr int Untouched = -1;

}  // namespace

// Each corner builds on the ones before it, which works because the members are declared in this
// same order. For width 2 and height 3: bottom (0, -0.405), right (1.61, 0.405), top (-0.805,
// 1.62) and left (-2.415, 0.81).
Footprint::Footprint(const MapPiece& piece)
    : bottom(-(RowStep + ColumnStep) / 2.0f),
      right(bottom + RowStep * static_cast<float>(piece.width)),
      top(right + ColumnStep * static_cast<float>(piece.height)),
      left(bottom + top - right) {}

SpriteRenderer& addSprite(Object& parent, Sprite picture, Vec2 position) {
    Object& object = parent.addChild("Picture");
    object.setLocalPosition(position);
    return object.add<SpriteRenderer>(std::move(picture));
}

SpriteRenderer& addSortedSprite(MapPiece& piece, Object& parent, Sprite picture, int offset, Vec2 position) {
    SpriteRenderer& renderer = addSprite(parent, std::move(picture), position);
    piece.spriteSortingData.emplace_back(renderer, offset);
    return renderer;
}

void addGround(MapPiece& piece) {
    const Footprint ground(piece);
    piece.object().add<Collider>(Collider::polygon({ground.bottom, ground.right, ground.top, ground.left}));
}

Object& addVisualRoot(MapPiece& piece) {
    Object& visual = piece.object().addChild("Visual");
    piece.editOptionAnimator = visual.add<Animator>();
    // Matches neither edit state, so no edit clip runs on a newly built piece.
    piece.editOptionAnimator->setInteger(AnimatorConstants::State, Untouched);
    return visual;
}

Object& addEditParts(MapPiece& piece, float top) {
    const Footprint ground(piece);
    auto& tiles = piece.object().add<FootprintTiles>();
    tiles.picture = sprite("world/tile");
    piece.baseTiles = tiles;
    // In front, as a building's plot would hide them.
    piece.spriteSortingData.emplace_back(tiles, 2);

    Object& visual = piece.editOptionAnimator->object();
    SpriteRenderer& arrows = addSprite(visual, sprite("world/move-arrows"), ground.center());
    arrows.object().add<extraHandler>().color = Colors::White;
    arrows.object().setActive(false);
    piece.spriteSortingData.emplace_back(static_cast<Drawable&>(arrows), -3);

    // The arrows are at their natural size for 2 x 2 cells, where this is 1; 3 x 3 gives 1.4.
    const float size = static_cast<float>(piece.width + piece.height + 1) / 5;
    piece.editOptionAnimator
        ->when(AnimatorConstants::State, AnimatorConstants::BUILDING_EDIT,
               Clip(0.9s)
                   .loop()
                   .show(arrows.object(), true)
                   .scale(arrows.object(), {{0s, size}, {0.45s, size * 1.1f}, {0.9s, size}}))
        .when(AnimatorConstants::State, AnimatorConstants::BUILDING_EDIT_DONE,
              springBack(visual).show(arrows.object(), false));

    // The footprint, rising towards a narrower roof.
    const Vec2 roof{ground.center().x, std::max(top, ground.top.y)};
    // The roof is never lower than the footprint's far corner, so a flat piece can still be
    // touched on all of its ground. The eaves make the roof 0.45 times as wide as the footprint.
    const Vec2 eaves{ground.halfWidth() * 0.45f, 0};
    Object& widget = piece.object().addChild("Edit widget");
    widget.add<Collider>(Collider::polygon({ground.bottom, ground.right, roof + eaves, roof - eaves, ground.left}));
    return widget;
}

Image& addBar(MapPiece& piece, float top, Color color, Vec2 size) {
    Object& holder = piece.object().addChild("Bar");
    piece.canvas = holder.add<Canvas>(0, Canvas::Space::World);
    // Hides the bar through its canvas, while the object itself stays active.
    piece.canvas->setEnabled(false);
    holder.setLocalPosition({Footprint(piece).center().x, top + 0.35f});
    // Brings interface units down to world size: the default 104 x 22 becomes about 2.29 x 0.48.
    holder.setScale(BarScale);
    Image& fill = progressBar(holder, sized(size), color);
    // progressBar gives the fill; its parent is the frame around it, which gets the meter picture.
    fill.object().parent()->get<Image>()->sprite = sprite("ui/meter");
    return fill;
}

Clip springBack(Object& object) {
    // Flattens, overshoots slightly and ends at exactly 1 by 1, so the object keeps its normal
    // shape after the clip.
    Clip clip(0.35s);
    clip.squash(object, {{0.08s, {1.1f, 0.86f}}, {0.22s, {0.96f, 1.06f}}, {0.35s, {1, 1}}});
    return clip;
}

}  // namespace zephrun
