/*
 * Drives the gift tab for one kind of gift, which the two handlers choose in their constructors.
 * Enabling it pairs the first rows with the first friends and stores how many are in use;
 * refreshing and sending go through those rows alone. The button for all gifts collects if
 * anything waits and otherwise sends through the rows.
 */
#include "screens/gifts/GiftTab.h"

#include <fmt/core.h>
#include "backend/requests/HttpRequestHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "screens/common/PoppingRow.h"
#include "screens/gifts/GiftItemUI.h"
#include "screens/gifts/InviteItemUi.h"

namespace zephrun {

EnergyGiftHandler::EnergyGiftHandler() : GiftTab(GiftsSentData::Gift_Energies) {}

CoinsGiftHandler::CoinsGiftHandler() : GiftTab(GiftsSentData::Gift_Coins) {}

void GiftTab::onEnable() {
    using Texts = StringConstants;
    // Writes through to the profile, so opening the tab marks this kind's gifts as seen.
    kind.visited() = true;
    // The smaller number wins: 30 friends and 20 rows bind 20 rows, and the other 10 friends are
    // not shown.
    bound_ = std::min(PlayerProfile::friends.size(), giftItems.size());
    for (size_t i = 0; i < bound_; ++i) {
        // Filled before it is switched on, so it never appears with an earlier friend's data.
        giftItems[i]->setData(PlayerProfile::friends[i]);
        giftItems[i]->object().setActive(true);
    }
    const std::string& unit = kind.isEnergy() ? Texts::Energies_Localised : Texts::Coins_Localised;
    inviteItemUi->setData(Texts::inviteFriendText, fmt::format("{} {} {}", Texts::Get, unit, Texts::free),
                          Texts::INVITE);
    collectAndSendAll->setText(Texts::Collect_and_send_all);
    limitText->setText(fmt::format("{} {}/{}", kind.isEnergy() ? Texts::Daily_energies_Sent : Texts::Daily_coins_Sent,
                                   kind.sentToday(), PlayerProfile::maxGift));
}

void GiftTab::onDisable() {
    // With no rows bound, updateUI and sendAll do nothing while the tab is hidden.
    bound_ = 0;
    hideRows(giftItems);
}

void GiftTab::updateUI() {
    for (size_t i = 0; i < bound_; ++i) giftItems[i]->setButtonBg();
}

void GiftTab::sendAll() {
    for (size_t i = 0; i < bound_; ++i) {
        GiftItemUI& row = *giftItems[i];
        // The flag is from the row's last refresh, while the second test reads the profile again.
        // With 2 sends left and 5 rows ready, the first two send and the rest are skipped.
        if (row.ActiveEnabled() && (kind.isEnergy() ? row.canSendEnergy() : row.canSendCoins())) row.buttonAction();
    }
}

// One press does one or the other. Gifts waiting from anybody, even a friend without a row, are
// collected in a single request, and sending takes another press once none wait.
void GiftTab::collectAndSendAllAction() {
    Json waiting = kind.waitingIds();
    if (waiting.size() == 0) return sendAll();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::CONSUME_ALL_GIFTS, {}, {},
                                                  collecting(std::move(waiting)));
}

void GiftTab::invitePressed() {
    SoundManager::Play(SOUND::SOUND_TAP);
    UIHandler::Instance().HidePage(PAGE::GiftsPopUp);
    UIHandler::Instance().ShowPage(PAGE::InvitePopUP);
}

}  // namespace zephrun
