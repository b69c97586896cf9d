/*
 * Answers questions about input, view and network, and manages the opponents' files. Reading
 * prefers the copy in the data folder and falls back to the built-in resource of the same name.
 * Writing and deleting touch only the data folder, so the built-in profile remains available.
 */
#include "core/util/Util.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/base/Debug.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "platform/data/Files.h"
#include "platform/device/Device.h"
#include "platform/draw/Camera.h"
#include "platform/scene/App.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Interface.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/invites/InviteAcceptedPopUpHandler.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/RewardPopupHandler.h"

namespace zephrun {

bool Util::canTakeInput() {
    return !UIHandler::playAnimationRunning && !GameEngine::isInEditMode() &&
           HttpRequestHandler::Instance().CurrentState() == HTTP_STATE::NONE &&
           !RewardPopupHandler::isRewardAvailableToCollect && !ChestPopupHandler::isChestAvailableToCollect &&
           !InviteAcceptedPopUpHandler::isInviteRewardToCollect;
}

bool Util::IsPointerOverUIObject() {
    return Interface::isUnderPointer();
}

bool Util::isOnScreen(Vec2 point) {
    // A point at (0.5, 0.9) in the viewport fails, as 0.9 is not below 0.85. Without a main camera
    // no point counts as on screen.
    constexpr float FarEdge = 0.85f;
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec2 inView = camera->worldToViewport(point);
    return inView.x > 0 && inView.x < FarEdge && inView.y > 0 && inView.y < FarEdge;
}

bool Util::isBuilding(BuildingType type) {
    // Depends on the enum's order: any type inserted between B_Tressure and B5 would count as a
    // building.
    return type >= BuildingType::B_Tressure && type <= BuildingType::B5;
}

bool Util::isNetoworkEnabled() {
    return Device::isNetworkReachable();
}

Json Util::readOpponentsData(const std::string& fileName) {
    const std::string path = DataFolder::path(fileName);
    if (const auto text = readFile(path)) {
        Json profile = Json::parse(*text).value_or(Json())[KelpoApiConstants::profile_Atrribute];
        // Without a bot's id the record would pass for a player on the back end.
        if (profile[KelpoApiConstants::ATTRIBUTE_USER_ID].asInt64() < 0) return profile;
        // Reached when the saved record's user id is not negative; the built-in profile is then
        // returned instead.
        setFileAside(path);
    }
    return Resources::json(fileName)[KelpoApiConstants::profile_Atrribute];
}

void Util::writeOpponenetData(std::string_view textToWrite, const std::string& fileName) {
    // A failed write is only logged, and the caller carries on without being told.
    if (!writeFile(DataFolder::path(fileName), textToWrite)) Debug::LogError("Could not save " + fileName);
}

void Util::deleteDefaultFiles(const std::string& fileName) {
    // From here on readOpponentsData returns the built-in profile, until the file is written
    // again.
    removeFile(DataFolder::path(fileName));
}

void Util::Quit() {
    App::quit();
}

}  // namespace zephrun
