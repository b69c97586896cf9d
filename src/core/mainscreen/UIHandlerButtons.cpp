/*
 * Answers the taps on the main screen's buttons. Handlers that start something ask takesTaps, play
 * the tap sound and then open a page, change the bet, ask for another opponent or begin the
 * attack. An attack runs as one of two routines held in playCorutine, chosen by whether the
 * energies suffice. Bet changes go through changeBet, so that the state and the stored opponent
 * are saved together.
 */
#include "core/mainscreen/UIHandler.h"

#include <fmt/core.h>
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "screens/offers/KeepPlayingPopupHandler.h"
#include "screens/offers/WatchVideoPopUP.h"
#include "screens/shop/ShopUIHandler.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/device/Vibration.h"
#include "village/build/BuildMenu.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun {

namespace {

bool isBannerShowing() {
    return InGameNotifcationmanager::isShowingNotification;
}

void tapSound() {
    SoundManager::Play(SOUND::SOUND_TAP);
}

void changeBet(Bet_State state, const std::string& storedOpponent) {
    PlayerProfile::getInstace().setBET_STATE(state);
    PlayerProfile::getInstace().saveBet(storedOpponent);
}

}  // namespace

// A tap counts only on the bare map: not under a page or overlay, and not once the village is
// being left for an attack.
bool UIHandler::takesTaps() {
    return Util::canTakeInput() && !isUiActive && !GameEngine::Instance().isLeavingVillage();
}

void UIHandler::play() {
    if (isBannerShowing() || !takesTaps()) return;
    tapSound();
    playAnimationRunning = true;
    if (FtueManager::isAt(ACTION_TO_DO::ATTACK_MENU_INTRO)) {
        // The back end's reply to the finished tutorial presses the button again.
        CustomAnalytics::logFtueEvent(static_cast<int>(FtueManager::FtueIndex()), "Attack menu help over");
        FtueManager::callHelpActionDone(true);
        return;
    }
    // An earlier run may have been cut off with the icon in flight or scaled to 0, so its routine
    // and tweens end before the icon is put back. Otherwise they would go on moving it.
    playCorutine.stop();
    killTweens(*energyIconRect);
    energyIconRect->setScale(1);
    energyIconRect->setAnchoredPosition(Vec2(0));
    Vibration::resetVibrateNumber();
    // The same figure stands on the attack button: at X3, three energies are enough and two lead
    // to refuseAttack.
    const bool affordable = PlayerProfile::getInstace().CurrentEnergies() >= PlayerProfile::getActualMultipler(true);
    playCorutine = startRoutine(affordable ? payAndAttack() : refuseAttack());
}

Routine UIHandler::payAndAttack() {
    // Comes before the first co_await, as takesTaps asks the engine whether the village is being
    // left, and the icon's flight and the clouds take about a second.
    GameEngine::Instance().leaveVillage();
    SoundManager::Play(SOUND::SOUND_Energy_Start);
    co_await moveTo(*energyIconRect, energyendPOint->position(), 0.5s);
    energyIconRect->setScale(0);
    SoundManager::Play(SOUND::SOUND_Energy_Sub);
    // A level at hand loads within the frame, so the clouds must have met by then.
    GameEngine::Instance().setCloudAnimatorState(AnimatorConstants::CLOUD_FILL);
    co_await 0.5s;
    // The icon is restored before the HUD is hidden, so that it is in place when the HUD next
    // appears.
    energyIconRect->setScale(1);
    energyIconRect->setAnchoredPosition(Vec2(0));
    enablemainMenuHuds(false, false);
    playAnimationRunning = false;
    LoadAssetBundle::Instance().loadAssetBundle(OppProfileData::getInstace().CurrentXp(), State::State_Go_To_Play);
    enablAttackMenuShineEffect(false);
}

Routine UIHandler::refuseAttack() {
    constexpr int Vibrations = 5;
    SoundManager::Play(SOUND::SOUND_Energy_No);
    co_await punchScale(*energyIconRect, Vec2(1), 0.5s, Vibrations);
    // The punch works on the scale, so it is set to exactly 1 afterwards. The popup opens only
    // when the shake is over, about half a second after the tap.
    energyIconRect->setScale(1);
    playAnimationRunning = false;
    KeepPlayingPopupHandler::openKeepPlaying(KeepPlayingType::ENERGY);
}

void UIHandler::updateMultipler() {
    if (!takesTaps()) return;
    tapSound();
    PlayerProfile& player = PlayerProfile::getInstace();
    // Must run before the index is raised, because it may set the index to 0. From State_Off, a
    // tap therefore asks for index 1.
    advanceBet();
    player.setEnergyMultiplier(player.EnergyMultiplier() + 1);
    AnalyticsData::resetConsecutiveBets();
    showBet();
    const bool waits = player.BET_STATE() == Bet_State::State_Intermediate;
    allWinText->setText(fmt::format("{} X{}{}", StringConstants::ALL_WINS, PlayerProfile::getActualMultipler(false),
                                    waits ? "\n" + StringConstants::from_next_opponent : ""));
    allWinAnimation->restart("AllWinsText");
}

/// A bet cannot start on an opponent whose coins the player has already seen, unless it ran on that one before.
void UIHandler::advanceBet() {
    PlayerProfile& player = PlayerProfile::getInstace();
    const std::string opponent = std::to_string(OppProfileData::getInstace().UserId());
    // Taken before the switch, since State_Off overwrites the stored id. Compared afterwards, it
    // would match every time and the bet would start at once.
    const bool onThisOpponent = player.BetOnUserID() == opponent;
    const bool atHighest = player.EnergyMultiplier() == std::ssize(PlayerProfile::Multipler_Array) - 1;
    switch (player.BET_STATE()) {
        case Bet_State::State_Off:
            player.setEnergyMultiplier(0);
            player.setBetOnUserID(opponent);
            return changeBet(onThisOpponent ? Bet_State::State_On : Bet_State::State_Intermediate, opponent);
        case Bet_State::State_Intermediate:
            // Below the highest multiplier the state stays and the caller just raises the index.
            // Clearing the id on the way out makes the next tap wait for another opponent again.
            if (!atHighest || !(onThisOpponent || player.BetOnUserID().empty())) return;
            player.setBetOnUserID({});
            return changeBet(Bet_State::State_Off, {});
        case Bet_State::State_On:
            // When the bet ran on this opponent, the id is kept, so the next tap goes straight
            // back to State_On.
            if (!atHighest) return;
            if (!onThisOpponent) player.setEnergyMultiplier(0);
            return changeBet(Bet_State::State_Off, onThisOpponent ? opponent : "");
    }
}

// Grows evenly with the counter: were the base 100 and the rate 50, a counter of 3 would give 250.
// The sum is made in double before it becomes an integer.
int64_t UIHandler::priceOfRefresh() {
    const double refreshes = PlayerProfile::getInstace().RefreshCounter();
    return saturate(PlayerProfile::REFRESh_OPP_BASE + PlayerProfile::REFRESh_OPP_RATE * refreshes);
}

void UIHandler::refreshOppoent() {
    if (!takesTaps()) return;
    tapSound();
    // Having exactly the price is enough. The coins are not taken here; the price goes along to
    // refreshOpp.
    if (PlayerProfile::getInstace().Coins() < static_cast<double>(priceOfRefresh())) {
        return KeepPlayingPopupHandler::openKeepPlaying(KeepPlayingType::COINS);
    }
    enablAttackMenuShineEffect(false);
    GameEngine::Instance().refreshOpp(priceOfRefresh());
}

void UIHandler::openBuildMenu() {
    tapSound();
    if (isBannerShowing() || !takesTaps()) return;
    if (currentPage == PAGE::BuildingMenu) return HidePage(PAGE::BuildingMenu);
    BuildMenu::openTab(BULID_TAB::TAB_BUILDINGS);
}

void UIHandler::enableOptionMenu() {
    openPageUnlessBanner(PAGE::TopDownMenu);
}

void UIHandler::openNameChangeUI() {
    openPageUnlessBanner(PAGE::NameEditPopUP);
}

// The sound tells only that the tap was accepted, as ShowPage may still refuse the page by its own
// rules.
void UIHandler::openPageUnlessBanner(PAGE page) {
    if (isBannerShowing() || !takesTaps()) return;
    tapSound();
    ShowPage(page);
}

void UIHandler::openShop(int tab) {
    if (!takesTaps()) return;
    tapSound();
    // The tab must be the number of a SHOP_TAB, as the cast accepts any int.
    ShopUIHandler::openTab(static_cast<SHOP_TAB>(tab));
}

void UIHandler::openWatchVideoCoins(int tab) {
    if (!takesTaps()) return;
    tapSound();
    WatchVideoPopUP::openWatchVideoPopup(static_cast<WATCH_VIDEO_TYPE>(tab));
    // Folds the set of video buttons up again, now that one has been chosen.
    setVideoButtonsState(0);
}

void UIHandler::watchVideoButtonClicked() {
    setVideoButtonsState(mainMenuVideoButtonsState == 0 ? 1 : 0);
}

}  // namespace zephrun
