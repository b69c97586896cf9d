/*
 * Fills one reward row, credits its amount to the profile and plays its exit. setData() must come
 * first, since both addReward() and Collect() work from the line it keeps. Crediting and animation
 * are separate: Collect() adds nothing to the profile, so a caller that wants both has to call
 * both.
 */
#include "screens/rewards/RewardUI.h"

#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

void RewardUI::setData(const InGameReward& line) {
    reward = line;
    const Sprite iconOfType[] = {LoadAllAssets::CoinRewardImage(), LoadAllAssets::EnergyRewardImage(),
                                 LoadAllAssets::IngameGiftBoxIcon()};
    // The type's numeric value is the index, so the icons above must stay in the order of
    // REWARD_TYPE, and a new type needs an icon here.
    icon->sprite = iconOfType[static_cast<size_t>(line.type)];
    amountText->setText("+" + Util::getCurrencyString(line.amount));
    object().setScale(0);
}

void RewardUI::addReward() const {
    constexpr const char* Source = "TimeReward/ChestReward";
    PlayerProfile& player = PlayerProfile::getInstace();
    switch (reward.type) {
        case REWARD_TYPE::COINS: return player.addCoins(static_cast<double>(reward.amount), Source);
        case REWARD_TYPE::ENERGIES: return player.addEnergy(reward.amount, Source);
        case REWARD_TYPE::INGAME_GIFTS: return player.setIngameGiftsCount(player.IngameGiftsCount() + reward.amount);
    }
}

Routine RewardUI::Collect() {
    const Vec2 from = amountText->object().position();
    if (reward.type == REWARD_TYPE::COINS) {
        const auto coins = static_cast<double>(reward.amount);
        UIHandler::Instance().evaluateCoins(coins, false, "default");
        CoinAdder::Instance().addCoin(from, Util::getCoinsCount(coins), EffectType::TYPE_COIN_MAIN_MENU, true);
    } else if (reward.type == REWARD_TYPE::ENERGIES) {
        CoinAdder::Instance().addCoin(from, 1, EffectType::TYPE_MAINMENU_ENERGIES, true);
    }
    // Not awaited: the 0.3 s punch ends within the 1 s wait, before UnScale() starts to change the
    // same scale. Gifts get this punch but no flying icon.
    punchScale(object(), Vec2(1), 0.3s);
    co_await 1s;
    co_await UnScale();
}

Routine RewardUI::UnScale() {
    co_await scaleTo(object(), 1.1f, 0.3s);
    co_await scaleTo(object(), 0.0f, 0.1s);
    object().setActive(false);
}

}  // namespace zephrun
