/*
 * Announces a finished village and, on OK, requests the next level or, on the last map, keeps the
 * village closed to attacks. enablePopUP shows and hides the overlay and keeps isActive in step
 * with it, which attack banners consult before changing records. The last-map test decides the
 * texts, the gift box and what okClicked sends.
 */
#include "screens/rewards/LevelUP.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "protocol/KelpoApiConstants.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

namespace {

// Holds 1 once the last map has been completed, so that a later session can tell.
constexpr const char* ReachedLastMapKey = "RechedMaxLevel";

bool isOnLastMap() {
    return PlayerProfile::getInstace().CurrentXp() == PlayerProfile::currentMaps;
}

// Sets the flag on the device and reports the same value to the back end, to keep the two in
// agreement.
void sendDoNotAttack(bool value) {
    FtueManager::setDoNotAttack(value);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_DEFENCE_DATA, {}, {},
                                                  {{KelpoApiConstants::ATTRIBUTE_doNotAttack, Json(value)}});
}

std::string cheer(const std::string& headline, const std::string& message) {
    return Util::makeSizetext(Util::makeColorText(headline, "#FDFF00"), 100) + "\n" + message;
}

}  // namespace

void LevelUP::enablePopUP(bool enable) {
    if (enable) announce();
    isActive = enable;
    showOverlay(enable, *popUP);
    if (enable) animation->restart();
}

void LevelUP::announce() {
    using Texts = StringConstants;
    SoundManager::Play(SOUND::Sound_LevelUP);
    OkText->setText(Texts::OK);
    bragText->setText(Texts::BRAG);
    giftBox->setActive(!isOnLastMap());
    if (isOnLastMap()) {
        TitleText->setText(Texts::Complete);
        MessegeText->setText(cheer(Texts::Welldone, Texts::MapsCompletedMessege));
        sendDoNotAttack(true);
        Preferences::setInt(ReachedLastMapKey, 1);
        Preferences::save();
        return;
    }
    TitleText->setText(Texts::Level_up);
    MessegeText->setText(cheer(Texts::Congratulations, Texts::Level_up_msg));
    const bool hasNewMaps = PlayerProfile::getInstace().CurrentXp() < PlayerProfile::currentMaps;
    // Reopens the village to attacks when maps were added after the player had finished. Say the
    // key was saved at level 20 of 20: with currentMaps at 25, level 20 is below it and false is
    // sent. Players who never reached the end skip this.
    if (hasNewMaps && Preferences::getInt(ReachedLastMapKey) == 1) sendDoNotAttack(false);
}

void LevelUP::okClicked() {
    SoundManager::Play(SOUND::SOUND_TAP);
    // Clears isActive as well, so attack reports can be applied again.
    enablePopUP(false);
    if (isOnLastMap()) {
        sendDoNotAttack(true);
    } else {
        // The village is left before the level-up request is queued, and the clouds cover the
        // change.
        GameEngine::Instance().leaveVillage();
        GameEngine::Instance().setCloudAnimatorState(AnimatorConstants::CLOUD_FILL);
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::XP_LEVEL_UP);
    }
    UIHandler::Instance().enableResultSCreeenParticles(false);
}

void LevelUP::brag() {
    FacebookManager& social = FacebookManager::Instance();
    if (FacebookManager::isLoggedIn()) return social.brag(PlayerProfile::getInstace().CurrentXp(), false);
    // This branch only starts the login; the brag itself needs another tap.
    social.CallFBLoginFromIngame();
}

}  // namespace zephrun
