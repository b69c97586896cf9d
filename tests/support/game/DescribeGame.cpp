/*
 * Turns the state of the running game into JSON for the driver's answers. describeGame adds
 * profile, engine, interface and tutorial values to an object that the caller has begun, while
 * describeMap returns a new array of map pieces. Both ask for the engine through Existing() and
 * accept null, so they also work before there is one.
 */
#include <algorithm>

#include "attack/defences/DefenceController.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/EnumNames.h"
#include "platform/motion/Animator.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/Driver.h"
#include "village/grid/ANode.h"
#include "village/inventory/DefenceManager.h"
#include "village/objects/BuildingController.h"

namespace support {

namespace {

// A building without an animator reports 0.
int lookOf(const BuildingController& building) {
    return building.buildingAnimator ? building.buildingAnimator->getInteger(AnimatorConstants::State) : 0;
}

// Walls report their Flip value, other defences their State. The animator is read without a null
// check, so it has to be set before a defence is described.
int lookOf(const DefenceController& defence) {
    const bool isWall = defence.type == DEFENCE_TYPE::NON_CROSSABBLE_WALLS;
    return defence.defenceAnimator->getInteger(isWall ? AnimatorConstants::Flip : AnimatorConstants::State);
}

}  // namespace

void describeGame(Json& answer) {
    // Each completed level counts 25 stars: at level 3 with a building count of 4 the answer is (3
    // - 1) * 25 + 4 = 54.
    constexpr int StarsPerLevel = 25;
    const PlayerProfile& player = PlayerProfile::getInstace();
    const GameEngine* engine = GameEngine::Existing();
    const UIHandler* ui = UIHandler::Existing();
    // A wreck is nobody's any more: it goes when the village is next built.
    const auto defences = std::ranges::count_if(DefenceManager::defenceElements, [](const auto& element) {
        return element->DefenceState() != DEFENCE_STATE::DEFENCE_USED;
    });
    answer.set("state", enumName(engine ? engine->EngineState() : State::State_None))
        .set("page", enumName(ui ? ui->currentPage : PAGE::None))
        .set("tutorialStep", FtueManager::FtueIndex())
        .set("userId", player.UserId())
        .set("level", player.CurrentXp())
        .set("coins", player.Coins())
        .set("energies", player.CurrentEnergies())
        .set("giftBoxes", player.IngameGiftsCount())
        .set("stars", (player.CurrentXp() - 1) * StarsPerLevel + player.getCountOfBuildingAvailableToDestroy())
        .set("defences", defences)
        .set("placedDefences", defences - DefenceManager::getDefenceAvialbaleCount())
        .set("matches", AnalyticsData::totalMatches);
}

Json describeMap() {
    Json pieces = Json::array();
    // Generic, so that buildings and defences get entries of the same shape; the overloads of
    // lookOf supply the one value that is read differently.
    const auto describe = [&pieces](const auto& piece) {
        const bool mirrored = piece.object().scale().x < 0;
        pieces.push(Json::object({{"kind", enumName(piece.type)},
                                  {"row", piece.Node()->gridX},
                                  {"col", piece.Node()->gridY},
                                  {"mirrored", mirrored},
                                  {"look", lookOf(piece)}}));
    };
    // Without an engine the answer is an empty array, not null.
    if (const GameEngine* engine = GameEngine::Existing()) {
        for (const auto& building : engine->mapObjects) describe(*building);
        for (const auto& defence : engine->defenceControllers) describe(*defence);
    }
    return pieces;
}

}  // namespace support
