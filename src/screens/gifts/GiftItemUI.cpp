/*
 * Runs one friend's row in a gift tab, where a single button either collects that friend's waiting
 * gifts or sends one. setButtonBg works out the state from the profile and sets the texts, colours
 * and the enabled flag; buttonAction trusts that flag only to refuse a press, and looks up the
 * gifts again before acting. Collecting takes precedence over sending throughout. A row must be
 * given its friend with setData before it is refreshed or pressed.
 */
#include "screens/gifts/GiftItemUI.h"

#include <fmt/core.h>
#include "backend/pictures/UserPicture.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Image.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/common/ShownName.h"

namespace zephrun {

void GiftItemUI::setData(const FB_FREIND& player) {
    friend_ = player;
    friendNameText->setText(shownName(player.userID, player.userName));
    showUserPicture(*friendPhoto, player.userID, player.avtar, player.picUrl);
    setButtonBg();
}

// Three things must hold: no gift of this kind waits from the friend, no waiting time is running
// for them, and today's count is below the limit. Waiting gifts are looked up by fbId, the waiting
// time by userID.
bool GiftItemUI::canSend(GiftKind gifts) const {
    return gifts.waitingIds(friend_.fbId).size() == 0 && !gifts.waitOf(friend_.userID) &&
           gifts.sentToday() < PlayerProfile::maxGift;
}

bool GiftItemUI::canSendEnergy() const {
    return canSend({GiftsSentData::Gift_Energies});
}

bool GiftItemUI::canSendCoins() const {
    return canSend({GiftsSentData::Gift_Coins});
}

void GiftItemUI::setButtonBg() {
    const size_t waiting = kind().waitingIds(friend_.fbId).size();
    const bool collects = waiting > 0;
    const auto line = [this](const std::string& verb, size_t gifts) {
        // The number shown is the total and not the count of gifts: three gifts of 5 read as 15.
        return fmt::format("{} {} {}", verb, kind().amount() * static_cast<int64_t>(gifts), kind().unit(gifts));
    };
    // Without a gift to collect, a running wait replaces the offer to send. At the daily limit
    // with no wait, the offer stays but the button is grey.
    msg->setText(collects ? line(StringConstants::Sent_you, waiting)
                          : kind().waitOf(friend_.userID).value_or(line(StringConstants::Send, 1)));

    // Collecting is not bound by the daily limit, so a waiting gift enables the button even when
    // nothing more can be sent.
    isActionEnabled = collects || canSend(kind());
    buttonBg->sprite = collects ? collectBg : sendBg;
    buttonBg->grey = buttonText->grey = !isActionEnabled;
    buttonText->setText(collects ? StringConstants::Collect : StringConstants::Send);
    buttonText->outlineColor = collects          ? collectOutlineColor
                               : isActionEnabled ? sendOutlineColor
                                                 : disabledoutlineColor;
}

void GiftItemUI::buttonAction() {
    if (!isActionEnabled) return;
    if (Json waiting = kind().waitingIds(friend_.fbId); waiting.size() > 0) {
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::CONSUME_GIFTS, {}, {},
                                                      collecting(std::move(waiting)));
    } else if (canSend(kind())) {
        // Asked again, as a gift from another row may have reached the daily limit since this one was refreshed.
        sendGift();
    }
    // Refreshes this row only. Other rows keep their look until the tab refreshes them.
    setButtonBg();
}

// Queues the gift, records it in the profile and then queues the update of the gift data.
void GiftItemUI::sendGift() {
    using Keys = KelpoApiConstants;
    // The sender's details travel inside the gift. The key for the receiver appears twice: here
    // with the user id, and in the gift itself with a list holding the fbId.
    Json sender = PlayerProfile::getInstace().senderJson();
    sender.set(Keys::ATTRIBUTE_toUserId, friend_.userID);
    const Json gift = Json::object({{Keys::ATTRIBUTE_toUserId, Json::array({friend_.fbId})},
                                    {Keys::ATTRIBUTE_giftId, giftId},
                                    {Keys::ATTRIBUTE_giftOtherInformation, sender}});
    HttpRequestHandler& requests = HttpRequestHandler::Instance();
    requests.addHttpRequest(HTTP_STATE::SEND_GIFT, {}, {}, {{Keys::ATTRIBUTE_Gift, gift}});
    // Recorded without waiting for a reply, and before the update request, which is given no data
    // of its own here.
    PlayerProfile::addGiftsData(friend_.userID, giftId);
    requests.addHttpRequest(HTTP_STATE::UPDATE_GIFTS_DATA);
}

}  // namespace zephrun
