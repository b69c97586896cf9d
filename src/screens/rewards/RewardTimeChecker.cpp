/*
 * Runs one loop that wakes about once a second and works out which waiting rewards are due.
 * startTimer() launches run(), which calls tick(), and tick() goes through the checks in order,
 * holding most of them back while a request or popup is in the way. Waiting is measured from
 * stored timestamps, where -1 means not set, so time spent outside the game counts too. Energies
 * and time away go to the registered receivers, while the daily bonus is a shared flag that the
 * wheel page reads.
 */
#include "screens/rewards/RewardTimeChecker.h"

#include <limits>
#include "backend/requests/HttpRequestHandler.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/invites/InviteAcceptedPopUpHandler.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/LevelUP.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "services/analytics/AnalyticsData.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;

constexpr const char* LastGameOpenKey = "LastGameOpenTIme";
constexpr int64_t Unset = -1;

// A window needs both ends, so a list with one entry, such as [8], yields two NaN bounds. Entries
// after the second are ignored.
std::vector<double> readWindow(const Json& hours) {
    // No comparison with this holds.
    constexpr double Never = std::numeric_limits<double>::quiet_NaN();
    if (hours.items().size() < 2) return {Never, Never};
    return {hours.items()[0].asDouble(), hours.items()[1].asDouble()};
}

/// The milliseconds since a stored time. A double, since a damaged time may be any number.
double millisSince(int64_t time) {
    return static_cast<double>(Util::getCurrentMillis()) - static_cast<double>(time);
}

// Negative once the bonus is overdue, so a caller that shows it must clamp it. With a wait of 24
// hours and a bonus taken 20 hours ago it gives 4 hours, or 14400000.
double millisToDailyBonus() {
    const int64_t wait = PlayerProfile::DAILY_REWARDS_TIME_IN_HOURS * Util::HOURS_TO_MILLISECEOND;
    return static_cast<double>(wait) - millisSince(Util::storedTime(Keys::LastDailyBonus));
}

/// No request is under way, and no popup waits for the player.
bool isQuiet() {
    return HttpRequestHandler::Instance().CurrentState() == HTTP_STATE::NONE && !LevelUP::isActive &&
           !RewardPopupHandler::isRewardAvailableToCollect && !ChestPopupHandler::isChestAvailableToCollect &&
           !InviteAcceptedPopUpHandler::isInviteRewardToCollect;
}

}  // namespace

void RewardTimeChecker::setConfig(const Json& config) {
    First_Reward_Time = readWindow(config[Keys::ATTRIBUTE_First_Reward_Time]);
    Second_Reward_Time = readWindow(config[Keys::ATTRIBUTE_Second_Reward_Time]);
    Third_Reward_Time = readWindow(config[Keys::ATTRIBUTE_Third_Reward_Time]);
}

void RewardTimeChecker::startTimer() {
    if (!std::exchange(isStarted, true)) startRoutine(run());
}

Routine RewardTimeChecker::run() {
    while (true) {
        co_await 1s;
        if (UIHandler::isInPause) co_await nextFrame();
        tick();
    }
}

// Every check asks afresh, since the one before may have sent a request or opened a popup.
void RewardTimeChecker::tick() {
    checkDailyBonus();
    if (!FtueManager::isFtueComplete()) return;
    if (isQuiet()) checkEnergyReward();
    if (!GameEngine::Instance().isVillageOpen()) return;
    // The order of the two tests matters: a busy tick stops at isQuiet() and leaves the flag
    // unset, so a later quiet tick still gets its one try.
    if (isQuiet() && !std::exchange(isRewardGiven, true)) checkTimeReward();
    if (isQuiet() && !UIHandler::isUiActive) checkInviteRewads();
    if (isQuiet() && isShownLuckyWheel && dailyBonusAvailable && AnalyticsData::totalMatches >= 1) {
        UIHandler::Instance().ShowPage(PAGE::LuckyWheel);
        isShownLuckyWheel = false;
    }
}

void RewardTimeChecker::checkDailyBonus() {
    if (Util::storedTime(Keys::LastDailyBonus) != Unset) {
        if (millisToDailyBonus() > 0) return;
        // Clearing the time keeps the bonus available, whatever the clock does later, until
        // restartTimerDailyBonus() stores a new one.
        Util::storeTime(Keys::LastDailyBonus, Unset);
    }
    dailyBonusAvailable = true;
    UIHandler::Instance().setTopDownMenuCount();
}

void RewardTimeChecker::restartTimerDailyBonus() {
    Util::storeTime(Keys::LastDailyBonus, Util::getCurrentMillis());
    dailyBonusAvailable = false;
}

std::string RewardTimeChecker::getDailyBonusTimeString() {
    return dailyBonusAvailable ? "" : Util::GetTimeStringfromMilliseconnds(std::max(millisToDailyBonus(), 0.0));
}

void RewardTimeChecker::restartTimerEnergy() {
    Util::storeTime(Keys::LastEnergiesRewardedTIme, Util::getCurrentMillis());
}

// Gives 0 at full energy, and also when no count is running, in which case it starts one.
// Otherwise it gives the intervals passed, capped at what is missing: with an interval of 10
// minutes, 35 minutes passed and 2 missing, min(3.5, 2) gives 2. Energies that are due do not move
// the stored time here, so later ticks report them until restartTimerEnergy() runs or the energy
// is full.
int RewardTimeChecker::energiesDue() {
    const double missing = PlayerProfile::maxEnergy - PlayerProfile::getInstace().CurrentEnergies();
    if (missing <= 0) return 0;
    const int64_t anchor = Util::storedTime(Keys::LastEnergiesRewardedTIme);
    if (anchor == Unset) {
        restartTimerEnergy();
        return 0;
    }
    const double minutes = millisSince(anchor) / Util::MINUTES_TO_MILLISECEOND;
    const double interval = PlayerProfile::MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES;
    if (!GameEngine::Instance().isVillageOpen() || minutes < interval) return 0;
    return saturate<int>(std::min(minutes / interval, missing));
}

void RewardTimeChecker::checkEnergyReward() {
    eneryCallback.tell(energiesDue());
}

void RewardTimeChecker::checkTimeReward() {
    // Must be read before the line below overwrites it. With no stored time there is nothing to
    // measure, so the receiver is not told.
    const int64_t last = Util::storedTime(LastGameOpenKey);
    if (last != Unset) timeRewadCallback.tell(std::chrono::milliseconds(saturate(millisSince(last))));
    Preferences::setString(LastGameOpenKey, std::to_string(Util::getCurrentMillis()));
}

void RewardTimeChecker::checkInviteRewads() {
    if (const auto gift = PlayerProfile::getInviteReturnGiftRecievedData()) {
        InviteAcceptedPopUpHandler::Instance().enablePopUP(true, &*gift);
    }
}

}  // namespace zephrun
