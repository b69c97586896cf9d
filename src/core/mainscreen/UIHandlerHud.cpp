/*
 * Writes the main screen's figures, pictures and badges from the player's and opponent's records
 * and the engine's building counts. setMainMenuData fills everything in one go, through smaller
 * methods that can also run alone when one figure changes. Coin changes are booked in the profile
 * first, and then the shown number catches up over a second. The enabling methods show and hide
 * the HUD's parts, with the watch-video buttons also depending on whether an ad can be played.
 */
#include "core/mainscreen/UIHandler.h"

#include <fmt/core.h>
#include "attack/tornado/TornadoMover.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/engine/ScriptedMatches.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/motion/Animator.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/effects/ParticleSystemPlayer.h"
#include "screens/effects/ShineController.h"
#include "screens/rewards/LevelUP.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "services/ads/AdsManager.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

using Texts = StringConstants;

// A level is complete at this many stars. The total, the progress bar and the level-up check share
// it.
constexpr int StarsPerLevel = 25;
/// The bet and the refresh come after this many matches.
constexpr std::string_view RefreshTween = "refresh";
// Matched against the names of the objects in mainMenuHuds. An object with another name is treated
// as an ordinary part of the HUD and loses its ad check.
constexpr std::string_view CoinVideo = "WatchVideoCoin", EnergyVideo = "WatchVideoEnergy", VideoSet = "WatchVideoSet";

std::string currency(double amount) {
    return Util::getCurrencyString(saturate(amount));
}

// The number is written even at 0, when its badge is hidden.
void showBadge(Text& number, int count) {
    number.object().parent()->setActive(count > 0);
    number.setText(std::to_string(count));
}

// Compares steps by their order in ACTION_TO_DO, so reordering that enum changes what is shown. A
// finished tutorial counts as past every step, whatever the index says.
bool hasReached(ACTION_TO_DO step) {
    return FtueManager::isFtueComplete() || FtueManager::FtueIndex() >= step;
}

}  // namespace

void UIHandler::setMainMenuData() {
    const PlayerProfile& player = PlayerProfile::getInstace();
    refreshNextOpponent->setText(Texts::Next_Opponent);
    refreshText->setText(Texts::Refresh);
    coinsText->setText(currency(player.Coins()));
    // The proper figure below waits while the game is paused.
    energyText->setText(fmt::format("{}/{}", saturate(player.CurrentEnergies()), PlayerProfile::maxEnergy));
    setProfileImage(player.ProfileImage());
    showOpponent();
    nameText->setText(Text::literal(Util::getUserName(player.UserId(), player.Name())));
    setCurrentStars();
    setCountOfBuildMenu();
    setTopDownMenuCount();
    setCurrentEnergies();
    lvlText->setText(fmt::format("{} {}", Texts::Lvl, player.CurrentXp()));

    // Refreshing and betting stay hidden until the tutorial is finished and the scripted matches
    // are outgrown as well.
    const bool seasoned = FtueManager::isFtueComplete() && ScriptedMatches::areOutgrown();
    refreshButtonObject->setActive(seasoned);
    multiplierAnimator->object().setActive(seasoned);
    showBet();
    refreshPrice->setText(Util::getCurrencyString(priceOfRefresh()));
    updateWatchVideoButtons();
    // Touched only during the tutorial. Later, this method leaves the attack menu as
    // enableAttackMenu last set it.
    if (!FtueManager::isFtueComplete()) attackMenu->setActive(hasReached(ACTION_TO_DO::ATTACK_MENU_INTRO));
}

void UIHandler::showOpponent() {
    OppProfileData& opponent = OppProfileData::getInstace();
    // Registered before the download is asked for, so that the picture finds its listener. The
    // slot holds one listener, so repeated calls replace it instead of piling up.
    opponent.addProfilePicDelegate(*this, [this](Sprite picture) { setOppProfileImage(picture); });
    const Sprite known = PlayerProfile::getProfileImage(opponent.UserId(), opponent.SelectedAvtartId());
    // The default picture stands in until the download arrives by way of ImageDownloaded and
    // setOppProfileImage.
    oppProfileImage->sprite = known ? known : LoadAllAssets::DefaultProfileImage();
    if (!known && opponent.isPicUrlAvailable()) {
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE, opponent.shared_from_this(),
                                                      opponent.PicUrl());
    }
    oppNameText->setText(Text::literal(Util::getUserName(opponent.UserId(), opponent.Name())));
    oppCoinsText->setText(currency(opponent.Coins()) + Texts::Coins);
    oppAttackText->setText(Texts::Attack);
}

void UIHandler::showBet() {
    const auto state = static_cast<int>(PlayerProfile::getInstace().BET_STATE());
    // The order must follow Bet_State: 0 off, 1 waiting, 2 running. The clamp below keeps any
    // other value inside the array.
    const std::array messages{&Texts::Bet_is_Off, &Texts::will_be_on, &Texts::Bet_is_On};
    multiplierAnimator->setInteger(AnimatorConstants::State, state);
    betMessegeText->setText(*messages[std::clamp(state, 0, 2)]);
    multiplierText->setText(fmt::format("{} X{}", Texts::BET, PlayerProfile::getActualMultipler(false)));
    multiplierTextAttackButton->setText(fmt::format("X{}", PlayerProfile::getActualMultipler(true)));
}

void UIHandler::setCurrentEnergies() {
    // While paused, the text keeps its last figures, as the clock still waits for the server's
    // time.
    if (isInPause) return;
    const int64_t energies = saturate(PlayerProfile::getInstace().CurrentEnergies());
    const int64_t most = PlayerProfile::maxEnergy;
    // The surplus is split off: with a maximum of 50, 53 energies show as "50/50" and "+3",
    // exactly 50 as full, and 49 brings the text of getStringForEnergies.
    energyText->setText(fmt::format("{}/{}", std::min(energies, most), most));
    if (energies > most) {
        extraEnergyText->setText(fmt::format("+{}{}", energies - most, Texts::Energies));
    } else {
        extraEnergyText->setText(energies == most ? Texts::Full : Util::getStringForEnergies());
    }
}

int UIHandler::starCount() {
    const double earlierLevels = PlayerProfile::getInstace().CurrentXp() - 1.0;
    // Earlier levels count as complete: level 3 with 7 stars built gives 2 * 25 + 7 = 57. The
    // product is made in double, so a high level cannot overflow an int before saturate.
    return saturate<int>(earlierLevels * StarsPerLevel + GameEngine::Instance().getTotalBuildingCosturctedCount());
}

void UIHandler::setCurrentStars() {
    GooglePlaySericesHandler& achievements = GooglePlaySericesHandler::Instance();
    const int built = GameEngine::Instance().getTotalBuildingCosturctedCount();
    // A star may land after the attack button was pressed; the popup then waits for the return.
    if (built >= StarsPerLevel && GameEngine::Instance().isVillageOpen()) {
        achievements.unlockAchivement(ACHIVEMENT_ID::Township, PlayerProfile::getInstace().CurrentXp());
        enableResultSCreeenParticles(true);
        LevelUP::Instance().enablePopUP(true);
    }
    achievements.unlockAchivement(ACHIVEMENT_ID::Superstar, starCount());
    currentStarsText->setText(std::to_string(starCount()));
    // 10 of 25 stars fill 0.4 of the bar; the cap holds it at 1 once the level is complete.
    levelProgress->fillAmount = std::min(1.0f, static_cast<float>(built) / StarsPerLevel);
}

void UIHandler::setCountOfBuildMenu() {
    showBadge(*buildMenuCount, GameEngine::Instance().getCountOFBuildingsThatCanBeConstructed());
}

void UIHandler::setTopDownMenuCount() {
    // The badge stays hidden until the tutorial reaches the attack menu, even if notifications are
    // waiting.
    showBadge(*topDownMenuCount, hasReached(ACTION_TO_DO::ATTACK_MENU_INTRO) ? getCountOfNotifications() : 0);
}

int UIHandler::getCountOfNotifications() const {
    // Counts kinds, not entries: two revenge logs and three gifts without a daily bonus give 2,
    // not 5.
    return (PlayerProfile::getRevengeLogsCount() > 0) + RewardTimeChecker::dailyBonusAvailable +
           (PlayerProfile::getGiftsRecievedCount() > 0);
}

void UIHandler::evaluateCoins(double coins, bool addCoins, const std::string& source) {
    PlayerProfile& player = PlayerProfile::getInstace();
    // Without addCoins the amount is ignored and only the display catches up. SinkCoins takes a
    // positive amount, so -50 is passed as 50.
    if (addCoins && coins >= 0) player.addCoins(coins, source);
    if (addCoins && coins < 0) player.SinkCoins(-coins, source);
    // Two counts at once would both write coinsText, so the running one ends first. The new one
    // carries on from the number on the screen.
    countUpRoutine.stop();
    countUpRoutine = startRoutine(countUp(player.Coins()));
    // The coins decide what can be built, so the badge follows the new balance.
    setCountOfBuildMenu();
}

Routine UIHandler::countUp(double target) {
    // Starts from the shown text rather than the old balance, so an interrupted count does not
    // jump. From 100 to 300, it shows 200 after half a second.
    const auto start = static_cast<double>(Util::parseCurrencyValue(coinsText->text()));
    for (float seconds = 0; seconds < 1; seconds += Time::delta()) {
        coinsText->setText(currency(Util::Lerp(start, target, seconds)));
        co_await nextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact target is written here.
    coinsText->setText(currency(target));
}

void UIHandler::enablemainMenuHuds(bool enable, bool handleOnlyWatchVideoButtons) {
    // With handleOnlyWatchVideoButtons, enable has no effect: the video buttons follow the ads
    // alone and the other parts stay as they are. Passing false twice hides everything.
    const bool allowed = enable || handleOnlyWatchVideoButtons;
    const bool coins = allowed && AdsManager::Instance().canUserPlayVideo(ADS_REWARD::COINS);
    const bool energy = allowed && AdsManager::Instance().canUserPlayVideo(ADS_REWARD::Energy);
    for (const Ref<Object>& part : mainMenuHuds) {
        if (part->name == CoinVideo) {
            part->setActive(coins);
        } else if (part->name == EnergyVideo) {
            part->setActive(energy);
        } else if (part->name == VideoSet) {
            part->setActive(coins || energy);
            // Hidden while open, the set would otherwise count as open when it comes back.
            if (!part->activeSelf()) setVideoButtonsState(0);
        } else if (!handleOnlyWatchVideoButtons) {
            part->setActive(enable);
        }
    }
}

void UIHandler::setVideoButtonsState(int state) {
    // The field and the animator must agree, so changes of the state should come through here.
    mainMenuVideoButtonsState = state;
    watchVideoAnimator->setInteger(AnimatorConstants::State, state);
}

void UIHandler::enableIngameHud(bool enable) {
    // Before this step of the tutorial the tornado is left alone, while the HUD parts still
    // switch.
    if (hasReached(ACTION_TO_DO::SHOW_USERS_VILLAGE)) {
        TornadoMover& tornado = TornadoMover::Instance();
        enable ? tornado.PlayParticles() : tornado.stopParticles();
    }
    for (const Ref<Object>& part : IngaHuds) part->setActive(enable);
}

void UIHandler::enableAttackMenu(bool enable) {
    attackMenu->setActive(enable);
    // Hiding needs no more. Showing puts the scale back to 1 before the tween starts over.
    if (!enable) return;
    attackMenu->setScale(1);
    attackAnimation->restart(RefreshTween);
}

void UIHandler::enablAttackMenuShineEffect(bool enable) {
    attackShineController->enableShineEffect(enable);
}

void UIHandler::enableResultSCreeenParticles(bool enable) {
    enable ? resultSCreenparticle->playPaticles(true) : resultSCreenparticle->disable();
}

void UIHandler::enablePleaseWaitUI(bool enable) {
    IsGettingNewOpp = enable;
    pleaseWaitOpponentUI->setActive(enable);
    // Closing the overlay replays the attack menu's tween, as the wait for an opponent is over.
    if (!enable) attackAnimation->restart(RefreshTween);
}

void UIHandler::setProfileImage(Sprite picture) {
    profileImage->sprite = picture ? picture : LoadAllAssets::DefaultProfileImage();
}

void UIHandler::setOppProfileImage(Sprite picture) {
    oppProfileImage->sprite = picture ? picture : LoadAllAssets::DefaultProfileImage();
    // Kept under the current opponent's id, so that showOpponent can look it up instead of
    // downloading it again. A null picture is not stored.
    if (picture) PlayerProfile::addProfileImage(picture, OppProfileData::getInstace().UserId());
}

}  // namespace zephrun
