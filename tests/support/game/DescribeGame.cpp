#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/EnumNames.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/Driver.h"
#include "village/inventory/DefenceManager.h"

namespace support {

namespace {

/// In stock and placed, for each kind.
Json defenceCounts() {
    Json counts = Json::array();
    for (int type = 0; type < DefenceTypeCount; ++type) {
        const auto [inStock, placed] = DefenceManager::getDefenceCounts(static_cast<DEFENCE_TYPE>(type));
        counts.push(Json::array({inStock, placed}));
    }
    return counts;
}

}  // namespace

void describeGame(Json& answer) {
    constexpr int StarsPerLevel = 25;
    const PlayerProfile& player = PlayerProfile::getInstace();
    const GameEngine* engine = GameEngine::Existing();
    const UIHandler* ui = UIHandler::Existing();
    answer.set("state", enumName(engine ? engine->EngineState() : State::State_None))
        .set("page", enumName(ui ? ui->currentPage : PAGE::None))
        .set("tutorialStep", FtueManager::FtueIndex())
        .set("userId", player.UserId())
        .set("level", player.CurrentXp())
        .set("coins", player.Coins())
        .set("energies", player.CurrentEnergies())
        .set("stars", (player.CurrentXp() - 1) * StarsPerLevel + player.getCountOfBuildingAvailableToDestroy())
        .set("defences", defenceCounts())
        .set("matches", AnalyticsData::totalMatches);
}

}  // namespace support
