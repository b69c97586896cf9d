/*
 * Plays the tutorial and single attacks, steering with a Pilot while the game wants a press held
 * or released and tapping through the Driver otherwise. Both ways of playing meet in
 * steerToResult() and leaveResult(), which take the game from the start of an attack to its result
 * page and back to the village. The steering loops run in repeatUntil(), so each round must let
 * the game run on.
 */
#include "attack/result/ResultScreenHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/tutorial/FtueManager.h"
#include "platform/scene/Scenes.h"
#include "support/game/Autopilot.h"
#include "support/game/Pilot.h"

namespace support {

namespace {

using enum ACTION_TO_DO;

constexpr Seconds LongestAttack = 300s;

bool isIn(State state) {
    return GameEngine::Instance().EngineState() == state;
}

/// Calls `act`, which runs at least a frame, until the condition holds.
void repeatUntil(Driver& driver, const std::string& what, const std::function<bool()>& done,
                 const std::function<void()>& act) {
    const double deadline = Time::realNow() + LongestAttack.count();
    while (!done() && Time::realNow() < deadline) act();
    // Reached after success and after the deadline alike; the 0s leaves the driver to judge the
    // condition as it stands, under the name in `what`.
    driver.waitUntil(what, done, 0s);
}

void steerThroughStep(Driver& driver, ACTION_TO_DO step) {
    Pilot pilot(driver);
    const auto act = [&pilot, step] {
        switch (step) {
            case TORNADO_CLOCKWISE_ACTION: return pilot.want(false);
            case TORNADO_ANTI_CLOCKWISE_ACTION: return pilot.want(true);
            // Read anew in each round, so the pilot follows when the flag flips during the step.
            case TORNADO_VARY_TIME_OF_TAP_ACTION: return pilot.want(TornadoMover::Instance().isShowReverse);
            default: return pilot.hunt();
        }
    };
    repeatUntil(
        driver, "the tutorial's next step", [step] { return !FtueManager::isAt(step); }, act);
    pilot.letGo();
}

}  // namespace

void Autopilot::playTutorialStep(Driver& driver) {
    // Copied before any tap, because the step counts as over once FtueManager is no longer at this
    // value.
    const ACTION_TO_DO step = FtueManager::FtueIndex();
    const FtueData& help = *FtueManager::Instance().getCurrentHelp();
    if (!help.showUi) return steerThroughStep(driver, step);
    driver.waitUntil("the help", FtueManager::isHelpShowing);
    driver.tapWhenReady(help.hasOkButtonOn ? "OK" : help.handObjectRectTransorm->name);
    driver.waitUntil("the tutorial's next step", [step] { return !FtueManager::isAt(step); });
}

void Autopilot::playTutorial(Driver& driver) {
    const auto onMap = [] { return Scenes::current() == "MapScene"; };
    driver.waitUntil("the first menu", [&] { return onMap() || driver.canTap("Guest"); });
    // The game asks a guest whether they are sure.
    repeatUntil(driver, "the map", onMap, [&driver] {
        if (driver.canTap("Guest")) driver.tap("Guest");
        driver.wait(0.5s);
    });
    // Without this check a finished tutorial would skip the loop below and leave steerToResult()
    // waiting for an attack that nobody began.
    if (FtueManager::isFtueComplete()) throw std::runtime_error("the tutorial is over already");
    while (!FtueManager::isFtueComplete()) playTutorialStep(driver);
    steerToResult(driver);
    leaveResult(driver);
}

void Autopilot::steerToResult(Driver& driver) {
    driver.waitUntil("the attack to begin", [] { return !isIn(State::State_menu); });
    Pilot pilot(driver);
    repeatUntil(
        driver, "the attack to end", [] { return isIn(State::State_Result); },
        [&] {
            if (isIn(State::State_Play)) return pilot.hunt();
            pilot.letGo();
            // The help about the timer, and the offer of a video.
            for (const char* answer : {"OK", "No"}) {
                if (driver.canTap(answer)) driver.tapWhenReady(answer);
            }
            // hunt() runs frames itself; this branch must run one too, or the game could stand
            // still in a state that offers no button.
            driver.frame();
        });
    pilot.letGo();
    // The engine's state and the page are separate conditions, and leaveResult() needs the page.
    driver.waitUntil("the result", [] { return UIHandler::Instance().currentPage == PAGE::ResultScreen; });
}

void Autopilot::leaveResult(Driver& driver) {
    driver.waitUntil("the count-up", [] { return findComponent<ResultScreenHandler>()->AnimComplete(); });
    driver.tapWhenReady("OK");
    driver.waitUntil("the village", [] {
        return isIn(State::State_menu) && HttpRequestHandler::Instance().CurrentState() == HTTP_STATE::NONE;
    });
    // The clouds part.
    driver.wait(1s);
}

void Autopilot::playAttack(Driver& driver) {
    // A revenge has started its attack already.
    if (GameEngine::Instance().EngineState() == State::State_menu) driver.tapWhenReady("Attack");
    steerToResult(driver);
    leaveResult(driver);
}

}  // namespace support
