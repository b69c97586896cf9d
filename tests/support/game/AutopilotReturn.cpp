/*
 * Brings the game from an unknown state back to the village in small steps. Each step taps a way
 * out, goes on with the tutorial or steers an attack for a while, then waits a glance.
 * returnToVillage() repeats this until the village has stayed free long enough.
 */
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/startup/SceneLoader.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/ui/Control.h"
#include "platform/ui/Interface.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "support/game/Autopilot.h"
#include "support/game/Pilot.h"

namespace support::Autopilot {

namespace {

constexpr Seconds Patience = 600s, Glance = 0.25s;
/// Longer than a tick of the reward timer, which may bring up the next popup.
constexpr Seconds Calm = 1.5s;

bool isOnMap() {
    return SceneLoader::currentScene() == SceneLoader::SCENE_GAMEPLAY && !SceneLoader::Instance().LoadingScene();
}

bool isIn(State state) {
    // The scene is checked first, so the engine is not asked while the map is absent or loading.
    return isOnMap() && GameEngine::Instance().EngineState() == state;
}

bool isVillageFree(Driver& driver) {
    return isIn(State::State_menu) && FtueManager::isFtueComplete() && Util::canTakeInput() && !UIHandler::isUiActive &&
           !UIHandler::isInPause && !InGameNotifcationmanager::isShowingNotification && driver.canTap("Build");
}

/// The control that gets rid of whatever is up.
std::optional<std::string> wayOut() {
    const auto reachable = Interface::reachableControls();
    // The order is a ranking: with both "No" and "OK" reachable, "No" is chosen.
    for (const std::string name : {"Retry", "Guest", "Collect", "Later", "No", "Cancel", "Close", "OK"}) {
        const auto hasName = [&name](const auto& entry) { return entry.control->object().name == name; };
        if (std::ranges::any_of(reachable, hasName)) return name;
    }
    return std::nullopt;
}

void goOnWithTutorial(Driver& driver) {
    if (!FtueManager::isAt(ACTION_TO_DO::ASK_TO_Confirm_BuildingBuy)) return playTutorialStep(driver);
    // The first house was cancelled, as it may have stood on a bad spot.
    for (const char* control : {"Build", "Buy B1", "Confirm"}) driver.tapWhenReady(control);
}

void steerAWhile(Driver& driver) {
    constexpr int Frames = 600;
    Pilot pilot(driver);
    // The cap on rounds hands control back to returnToVillage(), which checks its deadline only
    // between steps.
    for (int frame = 0; isIn(State::State_Play) && frame < Frames; ++frame) pilot.hunt();
    pilot.letGo();
}

void takeOneStep(Driver& driver) {
    const auto control = wayOut();
    const bool mustBuy = FtueManager::isAt(ACTION_TO_DO::ASK_TO_PLANT_A_BUilding);
    // At this step "Close" is passed over, so that the tutorial branch can go on with the
    // purchase.
    if (control && !(mustBuy && control == "Close")) {
        driver.tap(*control);
    } else if (isOnMap() && !FtueManager::isFtueComplete()) {
        if (Util::canTakeInput() && !InGameNotifcationmanager::isShowingNotification) goOnWithTutorial(driver);
    } else if (isIn(State::State_Play)) {
        steerAWhile(driver);
    }
    driver.wait(Glance);
}

}  // namespace

void returnToVillage(Driver& driver) {
    const double deadline = Time::realNow() + Patience.count();
    // Six free glances in a row, 6 × 0.25 s = 1.5 s, end the loop; one busy glance sets the count
    // back to zero. The first step is taken even if the village is free already.
    for (Seconds calm = 0s; calm < Calm; calm = isVillageFree(driver) ? calm + Glance : 0s) {
        if (Time::realNow() > deadline) throw std::runtime_error("no way back to the village: " + driver.look().dump());
        takeOneStep(driver);
    }
}

}  // namespace support::Autopilot
