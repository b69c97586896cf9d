#pragma once

namespace zephrun {

enum class BuildingType;
enum class DEFENCE_TYPE;

/// Puts what the player chose in the build menu on a free spot near the middle of the screen, as the object being
/// edited. Nothing is paid or taken from stock yet. False when there is no room.
namespace NewPieces {

bool putBuilding(BuildingType kind);
bool putDefence(DEFENCE_TYPE kind);

}  // namespace NewPieces
}  // namespace zephrun
