/*
 * Puts the running game into an attack that a test has laid out. startBattle takes a first launch
 * to the village and hands over to startNextBattle, which settles a second player, copies that
 * player's positions into the opponent record and resets the engine. The objective is set last,
 * and control returns once Attack::isPlaying holds.
 */
#include "support/game/Battle.h"

#include "attack/Attack.h"
#include "attack/objective/ObjectiveHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/util/Util.h"
#include "platform/storage/Preferences.h"
#include "support/game/Village.h"
#include "village/grid/Cell.h"
#include "village/inventory/DefenceManager.h"

namespace support {

namespace {

constexpr int DefenceSize = 2;

/// On free cells near the middle of the opponent's map.
void armOpponent() {
    GameEngine::Instance().createOpponentMap();
    for (int kind = 0; kind < DefenceTypeCount; ++kind) {
        const auto type = static_cast<DEFENCE_TYPE>(kind);
        for (int i = 0; i < DefenceManager::getLimit(type); ++i) {
            // Up to 100 further draws look for an even row and column: (4, 6) is kept, (4, 7) is
            // drawn again. After that the last cell stands, whatever it is.
            Cell cell = Util::getRandomAvaliablePoint(DefenceSize, DefenceSize, false);
            // Walls join up on even cells.
            for (int tries = 0; tries < 100 && (cell.row % 2 || cell.col % 2); ++tries) {
                cell = Util::getRandomAvaliablePoint(DefenceSize, DefenceSize, false);
            }
            Util::writeCollisionCell(cell.row, cell.col, DefenceSize, DefenceSize, false);
            const auto record = DEFENCE_ELEMENT::create(type, DEFENCE_STATE::DEFENCE_IN_ACTION);
            record->setPostion(cell.row, cell.col, DefenceSize, DefenceSize, true);
            DefenceManager::oppdefenceElements.push_back(record);
        }
    }
    GameEngine::Instance().resetEngine();
}

}  // namespace

void startBattle(Driver& driver, const Battle& battle) {
    reachVillage(driver, {.matches = battle.matches});
    Preferences::setInt("timerHelpShown", 1);
    startNextBattle(driver, battle);
}

void startNextBattle(Driver& driver, const Battle& battle) {
    ApiPlayer victim;
    settle(victim, {.buildings = battle.buildings});

    OppProfileData& opponent = OppProfileData::getInstace();
    opponent.setUserId(battle.defended ? victim.userId : -1);
    opponent.setPostionsJson(victim.start()["positions"]);
    // The list is static, so what armOpponent pushed for an earlier battle would still be in it.
    DefenceManager::oppdefenceElements.clear();
    UIHandler::Instance().enablemainMenuHuds(false, false);
    UIHandler::Instance().enableIngameHud(false);
    GameEngine::Instance().resetEngine();
    // armOpponent ends with a resetEngine of its own, so that the engine is reset once more with
    // the defences already in the list.
    if (battle.defended) armOpponent();
    ObjectiveHandler::setJson(battle.objective);
    driver.waitUntil("the tornado", Attack::isPlaying);
}

}  // namespace support
