#pragma once

#include "village/grid/Cell.h"
#include "village/levels/BuildingDetail.h"

namespace zephrun {

struct Postion;
enum class DEFENCE_TYPE;

/// Puts what the player chose in the build menu on a free spot near the middle of the screen, as the object being
/// edited. Nothing is paid or taken from stock yet. False when there is no room.
namespace NewPieces {

bool putBuilding(BuildingType kind);
bool putDefence(DEFENCE_TYPE kind);

/// The placement record of a new map object.
std::shared_ptr<Postion> recordFor(const BuildingTemplate& kind, Cell cell);

}  // namespace NewPieces
}  // namespace zephrun
