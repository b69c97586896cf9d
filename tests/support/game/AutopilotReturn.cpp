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
    return isOnMap() && GameEngine::Instance().EngineState() == state;
}

bool isVillageFree(Driver& driver) {
    return isIn(State::State_menu) && FtueManager::isFtueComplete() && Util::canTakeInput() && !UIHandler::isUiActive &&
           !UIHandler::isInPause && !InGameNotifcationmanager::isShowingNotification && driver.canTap("Build");
}

/// The control that gets rid of whatever is up.
std::optional<std::string> wayOut() {
    const auto reachable = Interface::reachableControls();
    const bool placesFirstHouse = FtueManager::isAt(ACTION_TO_DO::ASK_TO_Confirm_BuildingBuy);
    for (const std::string name : {"Retry", "Guest", "Collect", "Later", "No", "Cancel", "Close", "OK"}) {
        const auto hasName = [&name](const auto& entry) { return entry.control->object().name == name; };
        if (std::ranges::any_of(reachable, hasName) && !(placesFirstHouse && name == "Cancel")) return name;
    }
    return std::nullopt;
}

void takeOneStep(Driver& driver) {
    const bool inTutorial = isOnMap() && !FtueManager::isFtueComplete();
    const auto control = wayOut();
    if (inTutorial && (!control || control == "Close") && Util::canTakeInput() != GameEngine::isInEditMode()) {
        if (control) driver.tap(*control);
        return playTutorialStep(driver);
    }
    if (control) driver.tap(*control);
    if (!control && isIn(State::State_Play)) {
        Pilot pilot(driver);
        for (int frame = 0; isIn(State::State_Play) && frame < 600; ++frame) pilot.hunt();
        pilot.letGo();
    }
    driver.wait(Glance);
}

}  // namespace

void returnToVillage(Driver& driver) {
    const double deadline = Time::realNow() + Patience.count();
    for (Seconds calm = 0s; calm < Calm; calm = isVillageFree(driver) ? calm + Glance : 0s) {
        if (Time::realNow() > deadline) throw std::runtime_error("no way back to the village: " + driver.look().dump());
        takeOneStep(driver);
    }
}

}  // namespace support::Autopilot
