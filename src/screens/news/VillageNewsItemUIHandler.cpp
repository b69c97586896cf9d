/*
 * Fills one row of the attack log from a shared RevengeLog entry and handles its revenge button.
 * setData has to come first, since sentence and revengeClicked both read the entry it stores.
 */
#include "screens/news/VillageNewsItemUIHandler.h"

#include <fmt/core.h>
#include "backend/pictures/UserPicture.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/common/ShownName.h"
#include "services/analytics/CustomAnalytics.h"

namespace zephrun {

using Texts = StringConstants;

void VillageNewsItemUIHandler::setData(std::shared_ptr<RevengeLog> entry) {
    log = std::move(entry);
    buttonText->setText(Texts::Energies + Texts::Revenge);
    messegeText->setText(sentence());
    const bool hasEnergy = PlayerProfile::getInstace().CurrentEnergies() >= PlayerProfile::getActualMultipler(true);
    // Energy equal to the multiplier is enough: at a multiplier of 3, 3 energies enable the button
    // and 2 leave it grey.
    revengeButton->interactable = hasEnergy && !log->IsRevengeTaken();
    revengeBg->grey = !revengeButton->interactable;
    showUserPicture(*profileImage, log->UserId(), log->AvtarId(), log->PicUrl());
    // Switched on last, so the row appears with its text and button state already set.
    object().setActive(true);
}

std::string VillageNewsItemUIHandler::sentence() const {
    const std::string name =
        Util::makeSizetext(Util::makeColorText(shownName(log->UserId(), log->UserName()), nameColor), nameSize);
    const std::string time =
        Util::makeColorText(Util::getTimeAgoString(log->Time(), log->isDeviceTimeAdded()), timeColor);
    if (!log->IsRaid()) return fmt::format("{} {}\n{}", name, Texts::attacked_your_Village, time);
    // Text::literal wraps the amount because it goes into a string that also carries colour and
    // size markup.
    return fmt::format("{} {} {}\n{} {}", name, Texts::stole, Text::literal(log->Coins()), Texts::from_you, time);
}

void VillageNewsItemUIHandler::revengeClicked() {
    SoundManager::Play(SOUND::SOUND_TAP);
    UIHandler::Instance().HidePage(PAGE::VillageNews);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::GET_REVENGE, {}, {},
                                                  {{KelpoApiConstants::ATTRIBUTE_OPP_USER_ID, Json(log->UserId())}});
    // The entry goes at once, without waiting for the reply to the request. This row's own shared
    // pointer keeps it alive while the list lets go of it.
    PlayerProfile::removeRevengeLog(*log);
    CustomAnalytics::Instance().TakeRevenge();
}

}  // namespace zephrun
