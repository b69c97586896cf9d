/*
 * Shows the banner for one attack report and then carries the report into the records. setData
 * copies the report and composes the sentence; enabling the object starts display, which reads
 * that sentence a frame later, animates the banner, calls apply and takes the entry off the queue.
 * apply picks the opponent's or the player's record, and both paths check that the report still
 * concerns that record before unpacking it.
 */
#include "screens/news/IngameNotificationUI.h"

#include <fmt/core.h>
#include "backend/pictures/UserPicture.h"
#include "backend/requests/Zip.h"
#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"
#include "screens/common/ShownName.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "screens/rewards/LevelUP.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

namespace {

using Texts = StringConstants;

/// 0 for a text that is no id or amount.
int64_t readCount(const std::string& text) {
    // Negative numbers end up as 0 too, so "-5" counts the same as a text that does not parse, and
    // callers can test for zero alone.
    return std::max<int64_t>(parseNumber(text).value_or(0), 0);
}

int64_t coinsLost(const NOTIFICATIN_DATA& report) {
    return report.isRaid() ? readCount(report.CoinsStolen()) : 0;
}

std::string deed(const NOTIFICATIN_DATA& report) {
    if (!report.isAboutOpponent()) return report.isRaid() ? Texts::raided_your_Village : Texts::attacked_your_Village;
    return fmt::format("{} {} {}", report.isRaid() ? Texts::raided : Texts::attacked, Texts::opponents, Texts::Village);
}

}  // namespace

void IngameNotificationUI::setData(const NOTIFICATIN_DATA& report) {
    // A copy, because display still needs the report seconds later, when it calls apply.
    data = report;
    text->setText("");
    textToSet = Util::makeColorText(shownName(data.UserId(), data.UserName()), "red") + " " + deed(data);
    if (data.isRaid()) {
        // The banner shows the amount as the message spelled it, while coinsLost parses it, so an
        // unreadable amount is still displayed but counts as 0.
        const std::string coins = Util::makeColorText(Text::literal(data.CoinsStolen()), "yellow");
        textToSet += fmt::format(" {} {} {}", Texts::and_stole, coins, Texts::Coins);
    }
    text->gradient = data.isRaid() ? raidGredient : attackGredient;
    showUserPicture(*profileImage, readCount(data.UserId()), data.avtarId, data.PicUrl());
}

Routine IngameNotificationUI::display() {
    InGameNotifcationmanager& queue = InGameNotifcationmanager::Instance();
    // Waiting a frame before textToSet is read lets a setData call made in the same frame as the
    // activation still take effect.
    co_await endOfFrame();
    text->setText(textToSet);
    co_await endOfFrame();
    SoundManager::Play(SOUND::Sound_Notification);
    co_await scaleTo(object(), 1.1f, 0.1s);
    // Not awaited, so the shrink back to normal size runs within the stay below.
    scaleTo(object(), 1.0f, 0.1s);
    // A lone report stays for two seconds; with two or more in the queue each banner that starts
    // its stay gets one second.
    const Seconds stay = queue.Notifications().size() > 1 ? 1s : 2s;
    co_await stay;

    apply(data);
    SoundManager::Play(SOUND::SOUND_POP_UP);
    co_await popOut(object());
    object().setActive(false);
    queue.removeNotification();
}

void IngameNotificationUI::apply(const NOTIFICATIN_DATA& report) {
    // The report is dropped here, not postponed: the banner has run as usual, but no record
    // changes.
    if (FtueManager::DoNotAttack() || LevelUP::isActive) return;
    report.isAboutOpponent() ? applyToOpponent(report) : applyToPlayer(report);
}

void IngameNotificationUI::applyToOpponent(const NOTIFICATIN_DATA& data) {
    // A report that names a village must match both owner and level: one for owner 7 at level 3 is
    // dropped once the record stands at level 4.
    if (UIHandler::IsGettingNewOpp || !data.concerns(OppProfileData::getInstace())) return;
    try {
        // Unpacking throws before setNotificationData is entered, so a broken profile leaves the
        // record as it was. Catching it here lets display go on to close the banner and free the
        // queue.
        OppProfileData::getInstace().setNotificationData(Zip::DecompressStringBZIP(data.ProfileJson()),
                                                         coinsLost(data));
    } catch (const std::exception& error) {
        Log::warning("setNotificationDataOfOppr {}", error.what());
    }
}

void IngameNotificationUI::applyToPlayer(const NOTIFICATIN_DATA& data) {
    if (!data.concerns(PlayerProfile::getInstace())) return;
    try {
        PlayerProfile::getInstace().setNotificationData(Zip::DecompressStringBZIP(data.ProfileJson()), coinsLost(data));
        // If only the defence data is broken, the profile set just above stays applied. The
        // revenge entry and the counters below follow in either case.
        DefenceManager::Instance().setNotificationDataOfUser(Zip::DecompressStringBZIP(data.defenceData));
    } catch (const std::exception& error) {
        Log::warning("setNotificationDataOfUser {}", error.what());
    }
    // Without the attacker's id there is nobody to take revenge on.
    if (const int64_t attacker = readCount(data.UserId())) {
        PlayerProfile::addRevengeLog({attacker, data.UserName(), data.PicUrl(),
                                      Util::getCurrencyString(readCount(data.CoinsStolen())), data.isRaid(),
                                      Util::getCurrentMillis(), data.avtarId, true});
    }
    UIHandler::Instance().setTopDownMenuCount();
    UIHandler::Instance().setCurrentStars();
}

}  // namespace zephrun
