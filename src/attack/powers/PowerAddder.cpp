/*
 * Launches gift icons from a pool and presents their rewards on one shared panel. addText() draws
 * the reward and sends an icon on its way; the icon claims the panel with animate() and later
 * calls animComplete(), which starts present(). That routine shows the gift, applies it and only
 * then clears isAnimationRunning, the flag the other icons wait for. Where a reward goes depends
 * on whether the attack is still being played.
 */
#include "attack/powers/PowerAddder.h"

#include <fmt/core.h>

#include "attack/Attack.h"
#include "attack/effects/TextAdder.h"
#include "attack/hud/InGameHudController.h"
#include "attack/powers/PowerUpGenereator.h"
#include "backend/requests/LateSave.h"
#include "core/effects/CoinAdder.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/camera/CameraController.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

namespace {

using enum INGAME_GIFT;
using S = StringConstants;

constexpr const char* GiftSource = "IngameGift";

// Adds no more than the limit leaves room for: with a limit of 10 and 8 held, a gift of 5 adds 2.
// At or above the limit the loop does not run at all.
void addToInventory(DEFENCE_TYPE kind, int64_t count) {
    const int64_t room = DefenceManager::getLimit(kind) - DefenceManager::getDefenceActualCount(kind);
    for (int64_t i = 0; i < std::min(count, room); ++i)
        DefenceManager::addDefenceElement(DEFENCE_ELEMENT::create(kind));
}

/// The box may have been the last thing on the tutorial's map.
void finishTutorialAttack() {
    // This is called after each gift, so it must do nothing unless the tutorial is at this step
    // and the map is empty.
    constexpr auto Step = ACTION_TO_DO::ASK_USER_TO_COMPLETE_DESTROY;
    if (!FtueManager::isAt(Step) || !GameEngine::Instance().mapObjects.empty()) return;
    CustomAnalytics::logFtueEvent(static_cast<int>(Step), "Building destroy help over");
    CustomAnalytics::logFtueEvent(static_cast<int>(Step), "Gift box collected");
    FtueManager::callHelpActionDone(false);
}

}  // namespace

std::string PowerAddder::getGiftString(INGAME_GIFT gift) {
    if (gift == IN_GAME_GIFT_ENERGY) return S::Energy_Localised;
    // A temporary reward is built just to reuse isCoins(), which keeps the range of coin gifts in
    // one place.
    return InGameGiftReward{.giftType = gift}.isCoins() ? S::Coins_Localised : S::Gift;
}

// A gift missing from giftIcons gives a null sprite.
Sprite PowerAddder::getGiftIcon(INGAME_GIFT gift) const {
    const auto found = std::ranges::find(giftIcons, gift, &GiftIconData::giftType);
    return found == giftIcons.end() ? nullptr : found->icon;
}

void PowerAddder::poolObjects() {
    startRoutine(pool.fill(object(), maxPoolSize));
}

PowerText& PowerAddder::AddTextObjectBackToPool(PowerText& coin) {
    pool.giveBack(coin);
    return coin;
}

void PowerAddder::addText(Vec2 position, INGAME_GIFT gift, bool isScreen) {
    // Icons move in screen coordinates, so a world point is converted first.
    const Vec2 start = isScreen ? position : CameraController::mainCamera->worldToScreen(position);
    PowerText& icon = getTextObjectFromPool();
    // The data must be set before the icon is activated, because its onEnable() shows the reward
    // and starts the flight. The reward is drawn here, at launch, so the icon in flight already
    // shows what the panel will name.
    icon.setData(*powerEndPont, start, InGameGiftReward::draw(gift));
    icon.object().setActive(true);
}

// The flag is set at once, before any wait, so the next icon to look finds the panel taken. The
// extra line is hidden because a tornado rush may have left it on.
void PowerAddder::animate() {
    isAnimationRunning = true;
    giftsExtraText->object().setActive(false);
    animation->restart();
}

// The gift is taken by value: the icon that passed it goes back to the pool at once and may get
// another reward while this routine still waits.
Routine PowerAddder::present(InGameGiftReward gift) {
    completeTweens(animation->object());
    gift.showOn(*powerUpIconAnimator);
    showName(gift);
    if (gift.isCoins()) AnalyticsData::addCoinsFromGifts(gift.count);
    powerEndPont->setActive(true);
    giftText->object().setActive(true);
    Attack::punch(*powerEndPont, 0.3s, 5);
    co_await 1s;

    powerEndPont->setActive(false);
    giftText->object().setActive(false);
    animation->object().setScale({0, 1});
    // The reward is applied one second after the gift was shown, once the icon and its text are
    // hidden. The panel stays claimed for two more seconds, about three in all, before the next
    // icon may have it.
    addReward(gift);
    co_await 2s;

    isAnimationRunning = false;
    co_await nextFrame();
    finishTutorialAttack();
}

void PowerAddder::showName(const InGameGiftReward& gift) {
    if (gift.giftType == IN_GAME_GIFT_POWER_UP) return showPowerName(gift.power);
    if (gift.giftType == IN_GAME_GIFT_DEFENCE_ELEMENT) {
        giftText->setText(DefenceManager::getDefenceNameString(gift.defencetype));
        giftText->gradient = defenceElement;
    } else if (gift.isCoins()) {
        giftText->setText(fmt::format("+{}", gift.count));
        giftText->gradient = coinsAndChestReveal;
    } else {
        giftText->setText(fmt::format("+{} {}", gift.count, getGiftString(gift.giftType)));
        giftText->gradient = energyAndExtraTimeAndThunderStrike;
    }
}

// Extra time puts its seconds before the name, so 15 seconds would read "+15s" and the name, then
// falls through to share the lightning strike's gradient. Only the tornado rush turns on the
// second line, which animate() hides again.
void PowerAddder::showPowerName(POWER power) {
    std::string name = PowerUpGenereator::getPowerNameString(power);
    switch (power) {
        case POWER::POWER_ADD_EXTRA_TIME:
            name = fmt::format("+{}s {}", PlayerProfile::extraTimeForVideo, name);
            [[fallthrough]];
        case POWER::POWER_LIGHTNING_STRIKE: giftText->gradient = energyAndExtraTimeAndThunderStrike; break;
        case POWER::POWER_REVEAL_CHESTS: giftText->gradient = coinsAndChestReveal; break;
        case POWER::POWER_TORNADO_RUSH:
            giftText->gradient = tornadoRush;
            giftsExtraText->setText(S::Maximize_tornado_strength);
            giftsExtraText->object().setActive(true);
            break;
        default: break;
    }
    giftText->setText(name);
}

void PowerAddder::addReward(const InGameGiftReward& reward) {
    // The panel's icon is inactive by now, but its position still serves as the origin of the
    // effects.
    const Vec2 point = powerEndPont->position();
    const auto announce = [&](const std::string& what) {
        TextAdder::Instance().addText(point, TextType::NORMAL_TEXT, true, fmt::format("+{} {}", reward.count, what));
    };
    // The attack's report has left by now, or will not count this gift.
    if (!Attack::isPlaying()) LateSave::Instance().owe();
    if (reward.isCoins()) {
        const auto coins = static_cast<double>(reward.count);
        CoinAdder::Instance().addCoin(point, Util::getCoinsCount(coins), EffectType::TYPE_COIN_INGAME, true);
        // During play the coins join the attack's stolen coins; afterwards they go through
        // UIHandler under the gift's own source name.
        if (Attack::isPlaying()) {
            InGameHudController::setStolenCoins(InGameHudController::StolenCoins() + coins);
        } else {
            UIHandler::Instance().evaluateCoins(coins, true, GiftSource);
        }
    } else if (reward.giftType == IN_GAME_GIFT_ENERGY) {
        announce(S::Energies);
        PlayerProfile::getInstace().addEnergy(reward.count, GiftSource);
        // Energies go straight to the profile, so they are owed to the save even during play.
        LateSave::Instance().oweEnergies();
    } else if (reward.giftType == IN_GAME_GIFT_POWER_UP) {
        PowerUpGenereator::Instance().startPower(reward.power);
    } else if (reward.giftType == IN_GAME_GIFT_DEFENCE_ELEMENT) {
        announce(DefenceManager::getDefenceNameString(reward.defencetype));
        addToInventory(reward.defencetype, reward.count);
    }
}

}  // namespace zephrun
