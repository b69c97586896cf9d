/*
 * Shows the targets of an attack or the chests of a raid as cards, both during play and on the
 * result screen. onEnable fills the cards for the mode and subscribes to two events; onStep sets
 * the ticks from the tornado's tallies, while the events give short highlights. Attack cards
 * follow the order of ObjectiveHandler::targets, so a card's index is also its target's index.
 */
#include "attack/hud/BuildingHudController.h"

#include "attack/Attack.h"
#include "attack/hud/InGameHudController.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Text.h"
#include "village/build/BuildingDetailHandler.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingType.h"

namespace zephrun {

void BuildingHudController::onEnable() {
    isObjectiveComplted = false;
    for (const auto& card : targets) card->object().setActive(false);
    // A raid shows chest cards during play and on its own result screen. A result screen without
    // isRaidUi lists the attack targets even after a raid, and isDone repeats this condition so
    // that ticks and cards agree.
    if (Attack::isRaid() && (isRaidUi || !isResultSCreenUi)) {
        setRaidModeUI();
    } else {
        setAttackModeUi();
    }
    updateUIAction.add(*this, [this](BuildingType type, bool isOpened) { updateUi(type, isOpened); });
    objectiveCompleted.add(*this, [this](bool completed) { objectiveCompletedCallback(completed); });
}

void BuildingHudController::onDisable() {
    updateUIAction.remove(*this);
    objectiveCompleted.remove(*this);
}

void BuildingHudController::setAttackModeUi() {
    // Stops at the shorter list; cards left over stay hidden, as onEnable left them.
    for (size_t i = 0; i < std::min(targets.size(), ObjectiveHandler::targets.size()); ++i) {
        const auto [kind, required] = ObjectiveHandler::targets[i];
        const double reward = kind == BuildingType::B_Tressure
                                  ? InGameHudController::StolenCoins()
                                  : OppProfileData::getInstace().DestoryMoneyForFactory(kind);
        fill(*targets[i], kind, required, reward);
    }
}

void BuildingHudController::setRaidModeUI() {
    // Whole-number division drops the remainder: 1000 coins over 3 chests would show 333 on each
    // card.
    const int64_t coinsPerChest = saturate(OppProfileData::getInstace().Coins()) / PlayerProfile::TressuresWithCoins;
    for (int i = 0; i < PlayerProfile::TressuresWithCoins; ++i) {
        // `at` throws if the scene has fewer cards than chests.
        fill(*targets.at(i), BuildingType::B_Tressure, 1, coinsPerChest);
    }
}

void BuildingHudController::fill(BuildingDetailHandler& card, BuildingType kind, int count, double reward) const {
    card.object().setActive(true);
    card.isTessureBox =
        isResultSCreenUi && kind == BuildingType::B_Tressure && TornadoMover::Instance().destroyedCount(kind) > 0;
    if (isResultSCreenUi) card.setRewardText(Attack::coinsText(reward));
    card.setData(kind, LoadAllAssets::Instance().getBuildingIcon(kind, false), count, false,
                 BuildingDetailHandler::InTurn);
    // The card takes the count for a price, until play begins and it shows the tally.
    if (!isResultSCreenUi) card.txt->setText("");
}

void BuildingHudController::onStep() {
    if (GameEngine::Instance().EngineState() == State::State_menu) return;
    for (size_t i = 0; i < ticks.size(); ++i) {
        const bool done = isDone(i);
        ticks[i]->setActive(done);
        if (enableCross) cross[i]->setActive(!done);
    }
}

bool BuildingHudController::isDone(size_t card) const {
    if (Attack::isRaid() && (isRaidUi || !isResultSCreenUi)) {
        // Cards are ticked from the first on, whichever chest was opened: a count of 2 ticks cards
        // 0 and 1.
        return static_cast<int>(card) < TornadoMover::tressUreOpenedCountWithTressure;
    }
    if (card >= ObjectiveHandler::targets.size()) return false;
    const auto [kind, required] = ObjectiveHandler::targets[card];
    // In a raid one destroyed building of the kind is enough, whatever number the target asks for.
    return TornadoMover::Instance().destroyedCount(kind) >= (Attack::isRaid() ? 1 : required);
}

void BuildingHudController::updateUi(BuildingType type, bool isOpened) {
    if (Attack::isRaid()) {
        // The tornado has not counted this chest yet.
        const auto next = static_cast<size_t>(TornadoMover::tressUreOpenedCountWithTressure);
        if (type == BuildingType::B_Tressure && isOpened && next < PlayerProfile::TressuresWithCoins) {
            targets.at(next)->scaleIConAndText(true);
        }
        return;
    }
    // Hidden cards are passed over, as they may still hold the type from an earlier showing.
    const auto shows = [type](const auto& card) { return card->object().active() && card->BuildingType() == type; };
    if (const auto card = std::ranges::find_if(targets, shows); card != targets.end())
        (*card)->scaleIConAndText(isOpened);
}

void BuildingHudController::objectiveCompletedCallback(bool) {
    // The event's own value is ignored and the objective is checked afresh. The flag limits the
    // highlight to once per showing, since onEnable clears it.
    if (isObjectiveComplted || !ObjectiveHandler::isObjectiveCompleted()) return;
    isObjectiveComplted = true;
    startRoutine(highligh());
}

Routine BuildingHudController::highligh() {
    SoundManager::Play(SOUND::SOUND_BUILDING_OBJECTIVE_COMPLETED_INGAME);
    co_await scaleTo(object(), 1.1f, 0.5s);
    co_await scaleTo(object(), 1.0f, 0.2s);
}

}  // namespace zephrun
