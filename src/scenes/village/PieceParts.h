#pragma once

#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/physics/Collider.h"
#include "village/objects/MapPiece.h"

namespace zephrun {

/// The outline of a footprint, from the centre of its bottom cell.
struct Footprint {
    explicit Footprint(const MapPiece& piece);

    Vec2 center() const { return (bottom + top) / 2.0f; }
    float halfWidth() const { return (right.x - left.x) / 2; }

    Vec2 bottom, right, top, left;
};

/// A picture on a child of its own.
SpriteRenderer& addSprite(Object& parent, Sprite picture, Vec2 position = Vec2(0));
/// The same, sorted with the piece.
SpriteRenderer& addSortedSprite(MapPiece& piece, Object& parent, Sprite picture, int offset, Vec2 position = Vec2(0));

/// The footprint as the collider that the tornado meets.
void addGround(MapPiece& piece);
/// The root of all that hops and scales.
Object& addVisualRoot(MapPiece& piece);
/// The arrows, tiles and movements of editing. Gives the object by which the piece is touched, up to `top`.
Object& addEditParts(MapPiece& piece, float top);
/// A hidden bar above `top`; gives its fill.
Image& addBar(MapPiece& piece, float top, Color color, Vec2 size = {104, 22});

/// Squashes the object and lets it spring back.
Clip springBack(Object& object);

}  // namespace zephrun
