/*
 * Answers a tap on the sea with a pooled splash, once isWater has ruled out land and other objects
 * at that point.
 */
#include "village/ambient/SeaTouchHandler.h"

#include "attack/effects/GameObjectPooling.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "village/ambient/waterSplashController.h"
#include "village/camera/CameraController.h"
#include "village/grid/Grid.h"

namespace zephrun {

namespace {

/// Beaches and cliffs reach this many cells beyond the open ground.
constexpr int ShoreCells = 3;

bool isWater(Vec2 point) {
    // The sea's own collider lies under the whole map and accounts for one hit, so a second means
    // that something stands there.
    if (Physics::collidersAt(point).size() > 1) return false;
    Grid& grid = Grid::Instance();
    const glm::ivec2 center(glm::round(grid.IsoToScreenPoints(point)));
    // With 3 cells each way this looks at 7 by 7 cells. Cells off the grid are null and count as
    // water.
    for (int row = center.x - ShoreCells; row <= center.x + ShoreCells; ++row) {
        for (int col = center.y - ShoreCells; col <= center.y + ShoreCells; ++col) {
            const ANode* cell = grid.GetNode(row, col);
            if (cell && cell->CanMoveTornado) return false;
        }
    }
    return true;
}

}  // namespace

void SeaTouchHandler::onColliderTapped() {
    const Vec2 point = CameraController::mainCamera->screenToWorld(Input::pointer());
    if (!isWater(point)) return;
    Object& splash = GameObjectPooling::Instance().getWaterSplashObject().object();
    splash.setPosition(point);
    splash.setScale(1);
    // Activation comes last because it starts the splash's particles and its timer, which should
    // find it in place.
    splash.setActive(true);
}

}  // namespace zephrun
