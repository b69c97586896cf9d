/*
 * Turns a kind of gift into a concrete reward: an amount, a power or a defence element. The
 * amounts are read from PowerUpGenereator at the moment of the draw, so a later change there
 * leaves a drawn reward as it is. Powers depend on the match number and on whether the attack is a
 * raid.
 */
#include "attack/powers/InGameGiftReward.h"

#include "attack/Attack.h"
#include "attack/powers/PowerUpGenereator.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/ScriptedMatches.h"
#include "platform/data/Random.h"
#include "platform/motion/Animator.h"
#include "services/analytics/AnalyticsData.h"
#include "village/inventory/DEFENCE_TYPE.h"

namespace zephrun {

namespace {

using enum INGAME_GIFT;
using enum POWER;

constexpr int ChopperMatch = 5;
constexpr int WallsPerGift = 5;

// Once the script is outgrown, a goblin becomes a lightning strike, and so does a chest reveal
// outside a raid. Before that, a raid gives the chest reveal whatever was drawn, and other matches
// go by their number, with the random draw for those not listed.
POWER drawPower() {
    const auto drawn = static_cast<POWER>(Random::integer(0, PowerUpGenereator::PowerCount));
    if (ScriptedMatches::areOutgrown()) {
        const bool useless = drawn == POWER_GOBLIN || (drawn == POWER_REVEAL_CHESTS && !Attack::isRaid());
        return useless ? POWER_LIGHTNING_STRIKE : drawn;
    }
    if (Attack::isRaid()) return POWER_REVEAL_CHESTS;
    switch (AnalyticsData::totalMatches) {
        case 1: return POWER_ADD_EXTRA_TIME;
        case 2:
        case 6: return POWER_LIGHTNING_STRIKE;
        case 4: return POWER_TORNADO_RUSH;
        default: return drawn;
    }
}

}  // namespace

InGameGiftReward InGameGiftReward::draw(INGAME_GIFT gift) {
    InGameGiftReward reward{.giftType = gift};
    switch (gift) {
        case IN_GAME_GIFT_ENERGY: reward.count = PowerUpGenereator::gift_Energy; break;
        case IN_GAME_GIFT_COIN_1: reward.count = PowerUpGenereator::gift_Coins_1; break;
        case IN_GAME_GIFT_COIN_2: reward.count = PowerUpGenereator::gift_Coins_2; break;
        case IN_GAME_GIFT_COIN_3: reward.count = PowerUpGenereator::gift_Coins_3; break;
        case IN_GAME_GIFT_POWER_UP: reward.power = drawPower(); break;
        case IN_GAME_GIFT_DEFENCE_ELEMENT:
            reward.defencetype = static_cast<DEFENCE_TYPE>(Random::integer(0, DefenceTypeCount));
            if (reward.defencetype == DEFENCE_TYPE::NON_CROSSABBLE_WALLS) reward.count = WallsPerGift;
            if (AnalyticsData::totalMatches == ChopperMatch) reward.defencetype = DEFENCE_TYPE::FLYING_CHOPPER;
            break;
    }
    return reward;
}

// Relies on the three coin gifts standing next to each other in INGAME_GIFT; a new value between
// them would count as coins.
bool InGameGiftReward::isCoins() const {
    return giftType >= IN_GAME_GIFT_COIN_1 && giftType <= IN_GAME_GIFT_COIN_3;
}

// All three numbers are set each time: a field the gift does not use is -1 and replaces what an
// earlier gift left in the animator.
void InGameGiftReward::showOn(Animator& icon) const {
    icon.setInteger(AnimatorConstants::GiftId, static_cast<int>(giftType));
    icon.setInteger(AnimatorConstants::Power, static_cast<int>(power));
    icon.setInteger(AnimatorConstants::DefenceType, static_cast<int>(defencetype));
}

}  // namespace zephrun
