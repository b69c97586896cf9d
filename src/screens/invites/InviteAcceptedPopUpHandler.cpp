/*
 * Shows the reward for an accepted invitation and collects it when the player taps the button.
 * enablePopUP serves both ways: opening stores the gift in data and fills the texts, closing
 * empties data again. okClicked sends the request to collect and then closes through the same
 * method. The class-wide isInviteRewardToCollect is true for as long as the popup is open.
 */
#include "screens/invites/InviteAcceptedPopUpHandler.h"

#include <fmt/core.h>
#include "backend/pictures/UserPicture.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "screens/common/Overlay.h"
#include "screens/common/ShownName.h"
#include "screens/gifts/GiftKind.h"

namespace zephrun {

void InviteAcceptedPopUpHandler::enablePopUP(bool enable, const GiftsRecievedData* gift) {
    data.reset();
    if (enable) {
        // The gift must not be null when enabling; closing passes nullptr. A copy is kept because
        // okClicked needs the gift's id later, when the caller's object may be gone.
        data = *gift;
        SoundManager::Play(SOUND::Sound_LevelUP);
        fill(*data);
    }
    isInviteRewardToCollect = enable;
    showOverlay(enable, *popUP);
    if (enable) popupAnimation->restart();
}

void InviteAcceptedPopUpHandler::fill(const GiftsRecievedData& gift) {
    TitleText->setText(StringConstants::Invite_Accepted);
    OkText->setText(StringConstants::Collect);
    NameText->setText(shownName(gift.UserID(), gift.UserName()));
    rewardText->setText(fmt::format("+{} {}", PlayerProfile::InviteReward, StringConstants::Energies));
    showUserPicture(*profilePicImage, gift.UserID(), gift.Avtar(), gift.PicUrl());
}

void InviteAcceptedPopUpHandler::okClicked() {
    // Closing empties data, so a second tap sends no second request.
    if (!data) return;
    SoundManager::Play(SOUND::SOUND_TAP);
    // Takes the id out of data, so it must come before enablePopUP, which clears it.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::CONSUME_APP_INVITE_GIFTS, {}, {},
                                                  collecting(Json::array({data->GiftAutoId()})));
    enablePopUP(false, nullptr);
}

}  // namespace zephrun
