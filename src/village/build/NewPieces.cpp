/*
 * Finds a free cell near the middle of the view for a new building or defence and creates the
 * object there. The search starts from the cell under the camera and widens until the footprint
 * fits. A piece is created only once its template and a cell are known; it then gets its record
 * and its node, enters buy mode and becomes the engine's current object.
 */
#include "village/build/NewPieces.h"

#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "village/camera/CameraController.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

constexpr int Reach = 7;

/// The cell under the camera, or the nearest on the grid.
ANode* cellInView() {
    Grid& grid = Grid::Instance();
    const Vec2 center = CameraController::mainCamera->object().position();
    if (ANode* node = grid.NodeFromWorldPointToIsoPoint(center)) return node;
    // The position is clamped to valid indices before it is truncated: on a grid of more than six
    // cells a side, (-3.2, 5.7) becomes (0, 5.7) and so cell 0, 5.
    const Vec2 cell =
        glm::clamp(grid.IsoToScreenPoints(center), Vec2(0), Vec2(Grid::gridSizeX, Grid::gridSizeY) - 1.0f);
    return grid.GetNode(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

bool fits(const ANode& node, int width, int height) {
    return Util::isItemOnValidPosition(node.gridX, node.gridY, width, height);
}

// Tries the viewed cell, then one around it, then a wider search that starts from the second
// result. The node from anySpotAround may still not fit, so it is checked again; it is
// dereferenced unchecked and must not be null.
ANode* spotFor(const BuildingTemplate& building) {
    const int width = building.Width(), height = building.Height();
    ANode* node = cellInView();
    if (!fits(*node, width, height)) node = Grid::Instance().anySpotAround(node, Reach, width, height);
    if (fits(*node, width, height)) return node;
    return Grid::Instance().GetNode(Util::getDistancedPointFromCcenter(building.type, width, height, Grid::SearchPasses,
                                                                       true, node->gridX, node->gridY,
                                                                       GameEngine::Instance().mapObjects, false));
}

/// Walls go on where the last one stands.
ANode* spotBesideLastWall(const DefenceTemplate& wall) {
    const auto walls = GameEngine::Instance().getListOfDefences(wall.type);
    // Null sends the first wall to the common search, as there is no wall to continue from.
    if (walls.empty()) return nullptr;
    const DEFENCE_ELEMENT& last = *walls.back()->DefenceData();
    return Grid::Instance().GetNode(
        Util::getItemValidPosionAroundItem(wall.Width(), wall.Height(), last.Row(), last.Col()));
}

ANode* spotFor(const DefenceTemplate& defence) {
    if (defence.type == DEFENCE_TYPE::NON_CROSSABBLE_WALLS) {
        if (ANode* node = spotBesideLastWall(defence)) return node;
    }
    const int width = defence.Width(), height = defence.Height();
    ANode* node = Grid::Instance().anySpotAround(cellInView(), Reach, width, height);
    if (fits(*node, width, height)) return node;
    return Grid::Instance().GetNode(Util::getDistancedPointFromCcenter(defence.type, width, height, Grid::SearchPasses,
                                                                       true, node->gridX, node->gridY,
                                                                       GameEngine::Instance().defenceControllers));
}

}  // namespace

std::shared_ptr<Postion> NewPieces::recordFor(const BuildingTemplate& kind, Cell cell) {
    // The new index is one more than the number of recorded placements: with four of them the
    // record gets 5. The record is not added to the profile here.
    const int placements = static_cast<int>(PlayerProfile::getInstace().Postions().size());
    return std::make_shared<Postion>(Postion{.type = kind.type,
                                             .col = cell.col,
                                             .row = cell.row,
                                             .width = kind.width,
                                             .height = kind.height,
                                             .helperIndex = placements + 1});
}

bool NewPieces::putBuilding(BuildingType kind) {
    const BuildingTemplate* source = LoadAllAssets::Instance().getBuildingObj(kind);
    ANode* node = source ? spotFor(*source) : nullptr;
    // Nothing is created before this check, so a failure leaves the map and the current object as
    // they were.
    if (!node) return false;

    GameEngine& engine = GameEngine::Instance();
    BuildingController& building = source->instantiate(&engine.object());
    building.setPostionData(recordFor(*source, node->Id()));
    building.setData(node, true);
    building.setIsInBuyMode(true);
    GameEngine::setCurrentController(&building);
    engine.ChangeCellColorIfNotAvailble(false);
    return true;
}

bool NewPieces::putDefence(DEFENCE_TYPE kind) {
    const DefenceTemplate* source = DefenceManager::Instance().getDefenceController(kind);
    // A defence's record comes from the inventory and must already exist, whereas a building gets
    // a new one. Without it no cell is searched for.
    const auto record = DefenceManager::getDefecnceData(kind);
    ANode* node = source && record ? spotFor(*source) : nullptr;
    if (!node) return false;

    GameEngine& engine = GameEngine::Instance();
    DefenceController& defence = source->instantiate(&engine.object());
    defence.setDefenceData(record);
    defence.setData(node, true);
    // A timed defence's hours start with the confirmation, so that one which is never confirmed stays in stock.
    record->setPostion(node->gridX, node->gridY, source->Width(), source->Height(), false);
    defence.setIsInBuyMode(true);
    GameEngine::setCurrentDefenceContoller(&defence);
    engine.ChangeCellColorIfNotAvailbleDefence(false);
    return true;
}

}  // namespace zephrun
