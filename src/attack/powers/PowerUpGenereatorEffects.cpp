/*
 * Carries out the power a player has been given, and supplies its name and icon. startPowerEffect
 * counts the use first, then either makes one immediate change or runs a routine over the targets
 * and after them the empty-chest decoys. The storm repeats until the attack stops, while the
 * reveal goes through its lists once. Both walk their lists across waits, so an entry is tested
 * before it is touched.
 */
#include "attack/powers/PowerUpGenereator.h"

#include "attack/Attack.h"
#include "attack/defences/DefenceController.h"
#include "attack/effects/GameObjectPooling.h"
#include "attack/effects/LightningStrike.h"
#include "attack/hud/TimerHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

using enum POWER;

template <class Target>
using Targets = std::vector<Ref<Target>>;

Targets<DefenceController> decoyChests() {
    return GameEngine::Instance().getListOfDefences(DEFENCE_TYPE::EMPTY_CHEST);
}

// The list is taken by value, so it lives in the routine itself while that waits; a reference to
// the caller's temporary would dangle. A target takes 0.4 s, so ten take 4 s. Once play stops, the
// rest are skipped without waiting.
template <class Target>
Routine strikeEach(Targets<Target> targets) {
    for (const Ref<Target>& target : targets) {
        if (!target || !Attack::isPlaying()) continue;
        const Ref<LightningStrike> strike = GameObjectPooling::Instance().getLightningStrikeObject();
        strike->object().setPosition(target->getMiddlePoint());
        strike->object().setActive(true);
        co_await 0.1s;
        // The target may have gone during the wait; its bolt still has to be switched off below.
        if (target) {
            target->addForceDamage(false);
            SoundManager::Play(SOUND::SOUND_THUNDER_STRIKE);
        }
        co_await 0.3s;
        strike->disableLightningStrike();
    }
}

Routine thunderstorm() {
    while (Attack::isPlaying()) {
        // Both lists are fetched afresh in each round, so changes made by the last one are taken
        // into account.
        Routine onTargets = strikeEach(GameEngine::Instance().getListOfAllTargets(true));
        co_await std::move(onTargets);
        Routine onDecoys = strikeEach(decoyChests());
        co_await std::move(onDecoys);
        co_await 2s;
    }
}

template <class Target>
Routine revealEach(Targets<Target> targets) {
    for (const Ref<Target>& target : targets) {
        if (!target) continue;
        target->reveal();
        SoundManager::Play(SOUND::SOUND_APPEAR);
        co_await 0.3s;
    }
}

Routine revealChests() {
    Routine ofTargets = revealEach(GameEngine::Instance().getListOfAllTargets(false));
    co_await std::move(ofTargets);
    // The village's own decoys are not to be opened by a gift that came late.
    if (GameEngine::Instance().EngineState() == State::State_menu) co_return;
    Routine ofDecoys = revealEach(decoyChests());
    co_await std::move(ofDecoys);
}

}  // namespace

std::string PowerUpGenereator::getPowerNameString(POWER power) {
    switch (power) {
        case POWER_LIGHTNING_STRIKE: return StringConstants::Lightning_strike;
        case POWER_TORNADO_RUSH: return StringConstants::Tornado_Rush;
        case POWER_ADD_EXTRA_TIME: return StringConstants::Extra_Time;
        case POWER_REVEAL_CHESTS: return StringConstants::Reveal_Chest;
        default: return StringConstants::Power;
    }
}

// Gives a null icon for a power without an entry; with two entries for one power, the first wins.
Sprite PowerUpGenereator::getPowerIcon(POWER gift) const {
    const auto found = std::ranges::find(giftIcons, gift, &PowerIconData::powerType);
    return found == giftIcons.end() ? nullptr : found->icon;
}

// The raised count is saved and passed on before the effect starts, so a storm cut short still
// counts. The array needs an entry for the power, as at() throws beyond its end.
void PowerUpGenereator::countUse(POWER power) {
    const int64_t count = ++powerUsedCount.at(static_cast<size_t>(power));
    savePowerUsedCount();
    auto& achievements = GooglePlaySericesHandler::Instance();
    if (power == POWER_REVEAL_CHESTS) achievements.unlockAchivement(ACHIVEMENT_ID::Seeker, count);
    if (power == POWER_LIGHTNING_STRIKE) achievements.unlockAchivement(ACHIVEMENT_ID::Thunder_god, count);
}

Routine PowerUpGenereator::startPowerEffect(POWER power) {
    countUse(power);
    switch (power) {
        case POWER_LIGHTNING_STRIKE: co_await thunderstorm(); break;
        case POWER_TORNADO_RUSH: TornadoMover::Instance().changeTornadoStrenghtToMax(); break;
        case POWER_ADD_EXTRA_TIME: TimerHandler::Instance().addExtraTime(PlayerProfile::extraTimeForVideo); break;
        case POWER_REVEAL_CHESTS: co_await revealChests(); break;
        default: break;
    }
}

}  // namespace zephrun
