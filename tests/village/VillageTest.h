#pragma once

#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "support/game/DefenceRecords.h"
#include "support/game/GameTest.h"
#include "support/game/Village.h"
#include "village/camera/CameraController.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingController.h"

namespace support {

/// A player in the village, with the gestures that the map understands.
class VillageTest : public GameTest {
protected:
    static GameEngine& engine() { return GameEngine::Instance(); }
    static Camera& camera() { return *CameraController::mainCamera; }
    static bool isFree(Cell cell, int rows = 1, int cols = 1) {
        return Util::isItemOnValidPosition(cell.row, cell.col, rows, cols);
    }

    /// The nearest spot to the middle of the view that has room for this many cells each way.
    static Cell freeSpot(int size) {
        const ANode* middle = Grid::Instance().NodeFromWorldPointToIsoPoint(camera().object().position());
        for (int reach = 2; reach < 20; ++reach) {
            const auto spots = Grid::Instance().GetNeighboursWithWidth(middle, reach, size, size);
            if (!spots.empty()) return spots.front()->Id();
        }
        throw std::runtime_error("the map has no such room");
    }

    static std::string oblongKind() {
        for (const BuildingDetail& kind : LoadAllAssets::Instance().getCurrentBuildings().first(5)) {
            if (kind.obj.width != kind.obj.height) return std::string(enumName(kind.type));
        }
        throw std::runtime_error("the level has only square buildings");
    }

    Vec2 pixelOf(Cell cell) { return game.pixelOfWorld(Grid::Instance().ScreenToIsoPoints(cell)); }

    /// Holds the piece until it lifts, carries it to the cell and lets go.
    void drag(const MapPiece& piece, Cell to) {
        game.press(pixelOf(piece.Node()->Id()));
        game.wait(0.6s);
        for (int frame = 0; frame < 30; ++frame) game.move(pixelOf(to));
        game.release();
        game.wait(1s);
    }

    /// Taps a button of the edit bar, and waits for all that follows.
    void editBar(const std::string& button) {
        game.tapWhenReady(button);
        game.wait(2.5s);
    }

    MapPiece& buy(const std::string& kind, const std::string& tab = "Buildings") {
        if (!game.canTap(tab)) game.tapWhenReady("Build");
        game.tapWhenReady(tab);
        game.tapWhenReady("Buy " + kind);
        game.wait(1s);
        if (!GameEngine::editedPiece()) throw std::runtime_error("nothing was bought");
        return *GameEngine::editedPiece();
    }
};

}  // namespace support
