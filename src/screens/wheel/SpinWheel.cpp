/*
 * Labels the wheel, turns it and grants the prize. spin() draws the winning index before anything
 * moves, so the animation merely travels to a known angle. SpinTheWheel() then shows the prize and
 * leads through scale() and rewardUiComplete() to spinComplete(), which credits it and queues the
 * matching request. If the page is hidden on the way, prizeOwed_ tells onDisable() that the grant
 * is still to be made.
 */
#include "screens/wheel/SpinWheel.h"

#include <cmath>
#include "backend/requests/HttpRequestHandler.h"
#include "core/base/Popups.h"
#include "core/effects/CoinAdder.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/data/Random.h"
#include "platform/ui/Text.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

namespace {

constexpr const char* Source = "SpinWheel";
constexpr int FullTurn = 360;
constexpr int MostWalls = 9;

std::string describe(const SPIN_ITEM& item) {
    if (item.type == SpinItemType::TYPE_DEFENCE) {
        return std::to_string(item.reward) + DefenceManager::getDefenceNameEnglish(item.defenceType);
    }
    const bool coins = item.type == SpinItemType::TYPE_COINS;
    return Util::getShortCurrencyString(item.reward) + (coins ? StringConstants::Coins : StringConstants::Energies);
}

void grantCoins(int64_t coins, Vec2 from) {
    PlayerProfile::getInstace().addCoins(static_cast<double>(coins), Source);
    HttpRequestHandler::Instance().addHttpRequest(
        HTTP_STATE::UPDATE_COINS, {}, {},
        {{KelpoApiConstants::Coins_Atrribute, Json(coins)}, {KelpoApiConstants::positions_Atrribute, from}});
}

void grantEnergies(int64_t energies) {
    PlayerProfile::getInstace().addEnergy(energies, Source);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES);
    CoinAdder::Instance().flyFromCentre(1, EffectType::TYPE_MAINMENU_ENERGIES);
}

void grantDefences(DEFENCE_TYPE type, int64_t count) {
    // Caps the prize at the free room: with a limit of 10, 8 owned and 5 won, 2 are added. With no
    // room the loop adds none, but the request is still queued.
    const int64_t room = DefenceManager::getLimit(type) - DefenceManager::getDefenceActualCount(type);
    for (int64_t i = 0; i < std::min(count, room); ++i)
        DefenceManager::addDefenceElement(DEFENCE_ELEMENT::create(type));
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_DEFENCE_DATA);
}

}  // namespace

// Must run before spin(), which needs anglePerItem, and prize must not be empty. The division is
// between integers, so 8 prizes give 45 degrees and 7 give 51. Defence prizes get a random type,
// and walls a random count, written back into prize so that the label and the later grant agree.
void SpinWheel::reset() {
    anglePerItem = static_cast<float>(FullTurn / prize.size());
    for (size_t i = 0; i < prizeTexts.size(); ++i) {
        SPIN_ITEM& item = prize.at(i);
        if (item.type == SpinItemType::TYPE_DEFENCE) {
            item.defenceType = static_cast<DEFENCE_TYPE>(Random::integer(0, DefenceTypeCount));
            item.reward =
                item.defenceType == DEFENCE_TYPE::NON_CROSSABBLE_WALLS ? Random::integer(0, MostWalls + 1) : 1;
        }
        prizeTexts[i]->setText(describe(item));
    }
}

void SpinWheel::spin() {
    if (spinning) return;
    itemNumber = Random::integer(0, static_cast<int>(prize.size()));
    // Each unit adds two full turns and two seconds. With 2 units, item 3 and 45 degrees per item,
    // the target is 135 + 1440 = 1575 degrees, reached in 4 s.
    const auto doubleTurns = static_cast<float>(Random::integer(1, 4));
    prizeOwed_ = true;
    startRoutine(
        SpinTheWheel(2s * doubleTurns, anglePerItem * static_cast<float>(itemNumber) + 2 * FullTurn * doubleTurns));
    RewardTimeChecker::restartTimerDailyBonus();
}

Routine SpinWheel::SpinTheWheel(Seconds time, float target) {
    spinning = true;
    // Drops the full turns of the last spin, so a wheel left at 1575 starts from 135 and has the
    // whole way to go again.
    const float start = std::fmod(object().rotation(), static_cast<float>(FullTurn));
    const Ease curve = animationCurves[Random::integer(0, static_cast<int>(animationCurves.size()))];
    for (float t = 0; t < time.count(); t += Time::delta()) {
        object().setRotation(start + (target - start) * eased(curve, t / time.count()));
        co_await nextFrame();
    }
    // The loop stops at the first frame past the end, so the exact angle is set here.
    object().setRotation(target);
    spinning = false;

    rewardTex->setText(describe(prize[itemNumber]));
    rewardUi->setActive(true);
    co_await scale();
}

Routine SpinWheel::scale() {
    co_await popInMessage(rewardUi);
    rewardUiComplete();
}

void SpinWheel::rewardUiComplete() {
    SoundManager::Play(SOUND::SOUND_OBJECTIVE_COMPLETE);
    // Cleared before the grant is scheduled, so that hiding the page during the next second does
    // not schedule it twice.
    prizeOwed_ = false;
    callAfter(1s, [this] { spinComplete(); });
}

// Hiding the page stops the routine, but the spin is spent and its prize is still the player's.
void SpinWheel::onDisable() {
    spinning = false;
    if (std::exchange(prizeOwed_, false)) callAfter(0s, [this] { spinComplete(); });
}

void SpinWheel::spinComplete() {
    shrinkAtOnce(*rewardUi);
    rewardUi->setActive(false);
    const SPIN_ITEM& won = prize[itemNumber];
    switch (won.type) {
        case SpinItemType::TYPE_COINS: return grantCoins(won.reward, object().position());
        case SpinItemType::TYPE_ENERGY: return grantEnergies(won.reward);
        case SpinItemType::TYPE_DEFENCE: return grantDefences(won.defenceType, won.reward);
    }
}

}  // namespace zephrun
