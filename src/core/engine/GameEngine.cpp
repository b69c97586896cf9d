/*
 * Moves the map scene between its situations and chooses the opponent, objective and rewards that
 * go with them. CustomStart empties the old targets and then follows one path: the first start,
 * the return to the village or an attack. The first start branches again by tutorial progress.
 * Scripted bots are read from files and are ready at once, while other opponents and their
 * objectives are requested from the back end. The reward timer reports back through callbacks that
 * are registered during the first start.
 */
#include "core/engine/GameEngine.h"

#include "attack/defences/DefenceController.h"
#include "attack/effects/GameObjectPooling.h"
#include "attack/effects/TextAdder.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/powers/PowerAddder.h"
#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/effects/CoinAdder.h"
#include "core/engine/ScriptedMatches.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/BotFiles.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/motion/Animator.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "screens/rewards/RewardTimeChecker.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsData.h"
#include "services/store/Purchaser.h"
#include "village/ambient/BirdsGenerator.h"
#include "village/camera/CameraController.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

void meetBot() {
    // The choice rests on the progress of the scripted matches, so calling this again before that
    // moves on reads the same bot.
    const char* file = ScriptedMatches::isFirstBotNext() ? BotFiles::First : BotFiles::Second;
    OppProfileData::getInstace().setJsonFromNewOpp(Util::readOpponentsData(file));
}

/// The kinds to destroy in each of the matches against a bot.
Json botObjective() {
    constexpr int Raid = ObjectiveHandler::RaidCode;
    const Json objectives =
        Json::array({Json::array({1}), Json::array({3, 4}), Json::array({Raid}), Json::array({2, 3}),
                     Json::array({1, 4}), Json::array({5}), Json::array({Raid})});
    // The count of matches is the index: 0 asks for kind 1, 1 for kinds 3 and 4, and 2 for a raid.
    // An entry that is not an array turns into an empty objective.
    const Json& objective = objectives[static_cast<size_t>(AnalyticsData::totalMatches)];
    return objective.isArray() ? objective : Json::array();
}

void preparePools() {
    CoinAdder::Instance().poolObjects();
    TextAdder::Instance().poolObjects();
    PowerAddder::Instance().poolObjects();
    AdsManager::Instance().requestAds();
    // A store that throws is logged and passed over, so that the rest of the start still runs.
    try {
        Purchaser::Instance().CustomStart();
    } catch (const std::exception& error) {
        Log::warning("The store did not start: {}", error.what());
    }
}

void requestPlayerPicture() {
    PlayerProfile& player = PlayerProfile::getInstace();
    if (!player.isPicUrlAvailable()) return;
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::DOWNLOAD_PROFILE_IMAGE, player.shared_from_this());
}

void requestBothPictures() {
    requestPlayerPicture();
    OppProfileData& opponent = OppProfileData::getInstace();
    if (!opponent.isPicUrlAvailable()) return;
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE, opponent.shared_from_this(),
                                                  opponent.PicUrl());
}

void showFliesOfLevel() {
    BirdsGenerator::Instance().enableFlies(LoadAllAssets::Instance().hasFlies());
}

std::vector<InGameReward> rewardsForTimeAway(double hours) {
    const auto& first = RewardTimeChecker::First_Reward_Time;
    const auto& second = RewardTimeChecker::Second_Reward_Time;
    const auto& third = RewardTimeChecker::Third_Reward_Time;
    // The coins scale with the current opponent: at 900 raid coins, a third is 300 and a half is
    // 450.
    const double raidCoins = OppProfileData::getInstace().MinRaidCoins();
    const InGameReward aThird{REWARD_TYPE::COINS, saturate(raidCoins / 3)};
    const InGameReward aHalf{REWARD_TYPE::COINS, saturate(raidCoins / 2)};
    const InGameReward giftBox{REWARD_TYPE::INGAME_GIFTS, 1};

    // The size checks keep an incomplete list of times from being read past its end. The first
    // range includes its lower bound and the second does not, so if one ends at 4 hours where the
    // other begins, exactly 4 earns the first reward. Hours that fall in no range earn nothing.
    if (first.size() > 1 && hours >= first[0] && hours <= first[1]) return {aThird, giftBox};
    if (second.size() > 1 && hours > second[0] && hours <= second[1]) return {aHalf, giftBox};
    if (!third.empty() && hours > third[0]) return {aHalf, {REWARD_TYPE::ENERGIES, PlayerProfile::maxEnergy}};
    return {};
}

}  // namespace

void GameEngine::setEngineState(State value) {
    state = value;
    // Any change of state ends the leaving phase, even one to the same state, and so lets village
    // input through again.
    isLeaving = false;
    if (state == State::State_menu) PowerUpGenereator::Instance().stopPOwerUpRutine();
}

void GameEngine::CustomStart(State situation, bool isLevelUP) {
    // Targets belong to a single attack, so they are dropped before any situation is built.
    ObjectiveHandler::targets.clear();
    if (situation == State::State_None) startScene();
    if (situation == State::State_Go_To_Main_Menu) returnToVillage(isLevelUP);
    if (situation == State::State_Go_To_Play) startAttack();
}

void GameEngine::startScene() {
    GooglePlaySericesHandler::Instance().unlockAchivement(ACHIVEMENT_ID::Came_back_for_more,
                                                          AnalyticsData::consecuticeDays);
    // Comes first because the tutorial branches below request the picture of whichever opponent is
    // current.
    if (!ScriptedMatches::haveAllBegun()) meetBot();
    BirdsGenerator::Instance().customStart();
    prepareLevel();
    listenToRewardTimer();
    SoundManager::Play(SOUND::Sound_Menu);

    if (FtueManager::isFtueComplete()) {
        startInVillage();
    } else if (FtueManager::FtueIndex() < ACTION_TO_DO::SHOW_USERS_VILLAGE) {
        startInTutorialAttack();
    } else {
        startInTutorialVillage();
    }
}

// Does not set the state, which is State_menu from the object's creation.
void GameEngine::startInVillage() {
    buildMapObjects(PlayerProfile::getInstace().Postions(), false);
    DefenceManager::Instance().addPlayerDefenceObjects(false);
    setBackground(true);
    UIHandler::Instance().setMainMenuData();
    RewardTimeChecker::Instance().startTimer();
    setCloudAnimatorState(AnimatorConstants::CLOUD_FALL_BACK);
    requestPlayerPicture();
    preparePools();
    UIHandler::Instance().enablAttackMenuShineEffect(true);
    InGameNotifcationmanager::Instance().showNotification();
}

void GameEngine::startInTutorialAttack() {
    requestBothPictures();
    UIHandler::Instance().enablemainMenuHuds(false, false);
    setBackground(false);
    preparePools();
    setCloudAnimatorState(AnimatorConstants::CLOUD_FALL_BACK);
    state = State::State_Play;
    resetTornado(false);
    // The help that is shown next depends on the current step, so the tutorial catches up first.
    FtueManager::Instance().catchUpWithAttackStep();
    FtueManager::Instance().showCurrentHelp();
    UIHandler::Instance().enableIngameHud(!FtueManager::isAt(ACTION_TO_DO::INGAME_FTUE_OVER));
}

void GameEngine::startInTutorialVillage() {
    // Before this step the saved buildings are left off the map, although the village is already
    // shown.
    if (FtueManager::FtueIndex() >= ACTION_TO_DO::INTRO_STAR_COUNT) {
        buildMapObjects(PlayerProfile::getInstace().Postions(), false);
    }
    UIHandler::Instance().enablemainMenuHuds(true, false);
    setBackground(true);
    UIHandler::Instance().setMainMenuData();
    RewardTimeChecker::Instance().startTimer();
    setCloudAnimatorState(AnimatorConstants::CLOUD_FALL_BACK);
    requestBothPictures();
    preparePools();
    setEngineState(State::State_menu);
    FtueManager::Instance().showCurrentHelp();
}

void GameEngine::returnToVillage(bool isLevelUP) {
    RewardTimeChecker::Instance().startTimer();
    showFliesOfLevel();
    prepareLevel();
    buildMapObjects(PlayerProfile::getInstace().Postions(), false);
    // The state has to be the menu before the weather is enabled below. It also clears the leaving
    // flag.
    setEngineState(State::State_menu);
    settleOpponent(isLevelUP);
    // Weather shows only in the village, which it was not yet when the level was prepared.
    CameraController::Instance().enableEnvirnonMent(level().environMent);

    DefenceManager::Instance().addPlayerDefenceObjects(false);
    setBackground(true);
    setCloudAnimatorState(AnimatorConstants::CLOUD_FALL_BACK);
    SoundManager::Play(SOUND::Sound_Menu);
    UIHandler& ui = UIHandler::Instance();
    ui.enablemainMenuHuds(true, false);
    // The multiplier's animator takes the player's bet state as its integer.
    ui.multiplierAnimator->setInteger(AnimatorConstants::State,
                                      static_cast<int>(PlayerProfile::getInstace().BET_STATE()));
    if (!FtueManager::isFtueComplete()) FtueManager::Instance().showCurrentHelp();
    InGameNotifcationmanager::Instance().showNotification();
}

void GameEngine::settleOpponent(bool isLevelUP) {
    const OppProfileData& opponent = OppProfileData::getInstace();
    if (isLevelUP) {
        ChestPopupHandler::Instance().setRewards(
            {{REWARD_TYPE::COINS, saturate(opponent.MinRaidCoins()) / 3}, {REWARD_TYPE::INGAME_GIFTS, 2}});
    }
    // After a level-up the present opponent is kept without asking whether a raid on it is
    // possible. Otherwise one that can no longer be raided is replaced.
    if (isLevelUP || opponent.canRaidThisUser()) {
        UIHandler::Instance().setMainMenuData();
        AdsManager::Instance().ShowInterestialAd();
    } else {
        UIHandler::Instance().enablAttackMenuShineEffect(false);
        getNewOpp();
    }
}

void GameEngine::startAttack() {
    SoundManager::Stop(SOUND::Sound_Menu);
    SoundManager::Play(SOUND::Sound_Gameplay);
    showFliesOfLevel();
    // A negative user id marks an opponent that the back end is not asked about, and its objective
    // comes from the local table.
    if (OppProfileData::getInstace().UserId() >= 0) {
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::GET_OBJECTIVE);
    } else {
        ObjectiveHandler::setJson(botObjective());
    }
}

void GameEngine::getNewOpp() {
    // A bot is in place as soon as meetBot returns, so the menu can be filled right away. For a
    // requested opponent the wait panel goes up instead.
    if (!ScriptedMatches::haveAllBegun()) {
        meetBot();
        UIHandler::Instance().setMainMenuData();
        return;
    }
    UIHandler::Instance().enablePleaseWaitUI(true);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::GET_NEW_OPPONENT);
}

void GameEngine::refreshOpp(int64_t coins) {
    UIHandler::Instance().enablePleaseWaitUI(true);
    // The coins travel with the request as a parameter; nothing is deducted from the profile here.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::GetNewOpponentRefresh, {}, {}, {{"Coins", Json(coins)}});
}

void GameEngine::listenToRewardTimer() {
    RewardTimeChecker& timer = RewardTimeChecker::Instance();
    timer.addTimeRewardCallback(*this, [this](Hours away) { TimeRewardCallback(away); });
    timer.addEnergiesCallback(*this, [this](int count) { energiesToReward(count); });
}

void GameEngine::TimeRewardCallback(Hours away) {
    std::vector<InGameReward> rewards = rewardsForTimeAway(away.count());
    // An absence that earns nothing also ends the subscription, so this object gets no further
    // time rewards from the timer.
    if (rewards.empty()) return RewardTimeChecker::Instance().removeTimeRewardCallback(*this);
    RewardPopupHandler::Instance().setRewards(std::move(rewards));
    RewardTimeChecker::isShownLuckyWheel = true;
}

void GameEngine::energiesToReward(int count) {
    // The credit comes before the request that updates the energies, and the time is stored only
    // when something was credited. A count of 0 just refreshes the display.
    if (count >= 1) {
        PlayerProfile::getInstace().addEnergy(count, "TimeReward");
        Util::storeTime(KelpoApiConstants::LastEnergiesRewardedTIme, Util::getCurrentMillis());
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES);
    }
    UIHandler::Instance().setCurrentEnergies();
}

}  // namespace zephrun
