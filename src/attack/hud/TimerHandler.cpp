/*
 * Runs the clock of an attack and decides what follows when it runs out. Once the tutorial is
 * complete, onStep() moves the clock, and tick() derives from it the shown seconds, the buzzer,
 * the bar and the pitch of the gameplay sound. When no time is left, timeUp() leads to the result
 * or first to the offer of a video. Both ways leave the play state, which keeps the end from being
 * handled twice; setCurrentTime() brings play back after a countdown.
 */
#include "attack/hud/TimerHandler.h"

#include <fmt/core.h>
#include <cmath>

#include "attack/Attack.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/offers/WatchVideoPopUP.h"
#include "services/ads/AdsManager.h"

namespace zephrun {

namespace {

/// Waiting extra time is granted when no more than this is left.
constexpr float ExtraTimeMargin = 2;

/// Halves go to the even neighbour.
int rounded(float seconds) {
    return saturate<int>(std::nearbyint(seconds));
}

void stopPlay(State next) {
    // The time can run out under the offer of gifts, which must not outlast the attack.
    UIHandler& ui = UIHandler::Instance();
    if (ui.currentPage == PAGE::InGameGiftsPopUP) ui.HidePage(ui.currentPage);
    TornadoMover::Instance().playTrailParticle(false);
    GameEngine::Instance().setEngineState(next);
    SoundManager::Stop(SOUND::Sound_Gameplay);
    SoundManager::Stop(SOUND::Sound_Tornado);
}

bool canOfferVideo() {
    AdsManager& ads = AdsManager::Instance();
    return ads.isVideoAdLoaded(ADS_REWARD::Time) && ads.canUserPlayVideo(ADS_REWARD::Time);
}

}  // namespace

float TimerHandler::getRemainingTime() {
    return FtueManager::isFtueComplete() ? Instance().maxTime - Instance().currentTime : 0;
}

void TimerHandler::onEnable() {
    extraTimeAdded = 0;
    currentTime = 0;
    result = 1;
    extraTimeGiven = false;
    timePlayed = Time::now();
    progressBar->color = normalBarColor;
    progressBar->fillAmount = 1;
    timeLeftText->setText(StringConstants::Time_left);
    text->setEnabled(false);
    insideObject->setActive(FtueManager::FtueIndex() > ACTION_TO_DO::ASK_USER_TO_COMPLETE_DESTROY);
}

void TimerHandler::onStep() {
    if (FtueManager::FtueIndex() < ACTION_TO_DO::COMPLETE) return;
    if (currentTime > maxTime) {
        currentTime = maxTime;
    } else {
        tick();
    }
    if (result <= 0 && Attack::isPlaying()) timeUp();
}

// timer is set early, because soundBuzzer() and showTime() both read it. result is computed before
// showTime() can grant waiting extra time, so after resetTime() the attack ends even with extra
// time in store.
void TimerHandler::tick() {
    // An open page, a pause or the 3-2-1 stops the clock, but the display is still refreshed.
    if (!UIHandler::isUiActive && !UIHandler::isInPause && !text->enabled()) currentTime += Time::delta();
    timer = rounded(maxTime - currentTime);
    soundBuzzer();
    result = 1 - currentTime / maxTime;
    progressBar->fillAmount = result;
    showTime();
    SoundManager::changePictchRuntime(SOUND::Sound_Gameplay, currentTime / maxTime * 0.5f);
}

void TimerHandler::soundBuzzer() {
    if (timer > BUZZER_TIME || !Attack::isPlaying() || source->isPlaying() || Time::now() - timePlayed < 1) return;
    timePlayed = Time::now();
    source->play();
}

void TimerHandler::showTime() {
    // Remaining time above the maximum is split over two labels: with maxTime 60 and currentTime
    // -10 they read 60 and +10.
    if (timer > maxTime) {
        timeText->setText(fmt::format("{}", maxTime));
        extraTimeText->setText(fmt::format("+{} {}", timer - maxTime, StringConstants::Extra));
        extraTimeObject->setActive(true);
        return;
    }

    extraTimeObject->setActive(extraTimeAdded > 0);
    if (extraTimeAdded > 0) {
        extraTimeText->setText(fmt::format("+{}s {}", extraTimeAdded, StringConstants::Extra));
        // Waiting time is granted in the last two seconds, ahead of the end. At 58 of 60 with 10
        // waiting, the clock goes back to 48, and the exchange leaves 0 so that it is granted
        // once.
        if (currentTime >= maxTime - ExtraTimeMargin) currentTime -= std::exchange(extraTimeAdded, 0);
    }

    // An early end leaves the clock standing at the time that earns the bonus.
    const float timeAtEnd = ObjectiveHandler::timeOfObjectiveCompleted;
    if (timeAtEnd > 0) progressBar->fillAmount = timeAtEnd / maxTime;
    timeText->setText(std::to_string(timeAtEnd > 0 ? rounded(timeAtEnd) : timer));
}

void TimerHandler::timeUp() {
    // Becomes true on the first run-out if the objective is unmet and a video can be shown. If
    // time runs out again, the flag is already set, so it turns false and the result follows.
    extraTimeGiven = !extraTimeGiven && !ObjectiveHandler::isObjectiveCompleted() && canOfferVideo();
    if (extraTimeGiven) {
        callWatchVideoPopup();
    } else {
        callResult();
    }
}

void TimerHandler::resetTime() {
    currentTime = maxTime;
    progressBar->color = remainingBarColor;
    if (object().active()) Attack::punch(object(), 1s);
}

void TimerHandler::setCurrentTime(float seconds) {
    // With maxTime 60, a request for 20 seconds sets the clock to 40. A negative request leaves
    // one second.
    currentTime = maxTime - (seconds < 0 ? 1 : seconds);
    // Decoy chests can end a raid early and unmet; the new seconds must show in place of that moment.
    ObjectiveHandler::setTimeForObjectiveCompleted(0);
    startRoutine(restart());
}

// Waits until the ad is gone, then holds the clock by keeping text enabled for three seconds. The
// play state returns last, after the clock has been released.
Routine TimerHandler::restart() {
    while (AdsManager::isAdShowing) co_await nextFrame();
    text->setEnabled(true);
    for (int count = 3; count > 0; --count) {
        text->setText(std::to_string(count));
        Attack::punch(text->object(), 0.4s, 4);
        co_await 1s;
    }
    text->setEnabled(false);
    TornadoMover::Instance().playParticles(false);
    GameEngine::Instance().setEngineState(State::State_Play);
}

void TimerHandler::addCurrentTime(float seconds) {
    // Works in whole seconds: 50.4 plus 20.3 becomes 70. With maxTime 60 and 15 seconds waiting
    // the clock ends at 55; with 5 waiting it stops at 60. The waiting time is used up in both
    // cases.
    currentTime = std::trunc(currentTime + seconds);
    // The waiting extra time absorbs as much of the overflow as it can.
    if (currentTime > maxTime)
        currentTime = std::trunc(std::min(maxTime, currentTime - std::exchange(extraTimeAdded, 0)));
}

void TimerHandler::addExtraTime(float seconds) {
    // The clock does not change yet; showTime() or addCurrentTime() spends the seconds later.
    extraTimeAdded += seconds;
    Attack::punch(object(), 0.3s);
}

void TimerHandler::callResult() {
    stopPlay(State::State_Result);
    callAfter(2s, [] {
        UIHandler::Instance().enableIngameHud(false);
        UIHandler::Instance().ShowPage(PAGE::ResultScreen);
    });
}

void TimerHandler::callWatchVideoPopup() {
    SoundManager::Play(SOUND::SOUND_OBJECTIVE_LOST);
    stopPlay(State::Watch_Video_For_Time);
    WatchVideoPopUP::openWatchVideoPopup(WATCH_VIDEO_TYPE::TIME);
}

}  // namespace zephrun
