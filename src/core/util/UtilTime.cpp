/*
 * Keeps the game's clock, which runs on local time plus an offset to the server, and writes times
 * and waits as text. anchorClock stores the server's time, the offset and the clock's reading in
 * shared state, and getActualServerTime adds the clock's progress since then. The refill wait
 * comes from a mark kept in the preferences and uses the common duration format.
 */
#include <fmt/core.h>

#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/data/Clock.h"
#include "platform/data/Numbers.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"

namespace zephrun {

namespace {

/// The game's times count from one second past midnight.
constexpr int64_t EpochMillis = 1000;
/// The end of the year 9999, beyond which the calendar gives up.
constexpr int64_t LatestMillis = 253'402'300'000'000;

int64_t onLocalClock(int64_t universalMillis) {
    // The zone offset is asked for at the moment itself, not at the present, so two times can have
    // different offsets.
    const int64_t moment = std::clamp(universalMillis, -LatestMillis, LatestMillis);
    return moment + Clock::zoneOffsetMillis(moment);
}

int64_t millisUntilRefill() {
    constexpr int64_t LongestPlausibleWait = 5 * Util::HOURS_TO_MILLISECEOND;
    constexpr const char* Key = KelpoApiConstants::LastEnergiesRewardedTIme;
    const int64_t step = PlayerProfile::MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES * Util::MINUTES_TO_MILLISECEOND;
    const int64_t now = Util::getCurrentMillis();
    // Zero or less means that the refill is due. A mark that reads as -1 lands far below zero.
    const int64_t left = Util::storedTime(Key) + step - now;
    // The mark lies in the future because the clock was changed.
    if (left > LongestPlausibleWait) Util::storeTime(Key, now - step);
    // After a reset the mark is one step old, so the next call finds the refill due.
    return left;
}

}  // namespace

int64_t Util::getCurrentMillis() {
    return onLocalClock(Clock::nowMillis()) + ServerTimeDiffernceInSeconds * SECONDS_TO_MILLISECEOND - EpochMillis;
}

int64_t Util::getDiffernceFromServerTime(int64_t serverTime) {
    // The limit comes before the addition so that a huge server time cannot overflow. Adding
    // EpochMillis undoes the shift that getCurrentMillis takes away.
    const int64_t server = onLocalClock(std::min(serverTime, LatestMillis) + EpochMillis);
    return (server - onLocalClock(Clock::nowMillis())) / SECONDS_TO_MILLISECEOND;
}

void Util::anchorClock(int64_t serverTime) {
    PlayerProfile::SERVER_TIME = serverTime;
    ServerTimeDiffernceInSeconds = getDiffernceFromServerTime(serverTime);
    // This must follow the new offset, because getCurrentMillis reads it. With the old one,
    // getActualServerTime would be wrong by the change in offset.
    PlayerProfile::matchedLocalTime = getCurrentMillis();
}

int64_t Util::getActualServerTime() {
    // Right after anchoring the two clock readings cancel and this gives the server's time itself.
    return PlayerProfile::SERVER_TIME + getCurrentMillis() - PlayerProfile::matchedLocalTime;
}

int64_t Util::storedTime(std::string_view key) {
    // Text that does not parse as a number gives -1.
    return readInteger(parseNumber(Preferences::getString(key)).value_or(-1));
}

void Util::storeTime(std::string_view key, int64_t millis) {
    Preferences::setString(key, std::to_string(millis));
    Preferences::save();
}

std::string Util::GetTimeStringfromMilliseconnds(double millis) {
    // Negative waits count as zero, so an overdue refill reads "00m:00s". Only the two largest
    // units are shown: 3,725,000 milliseconds give "01h:02m".
    const int64_t seconds = std::max<int64_t>(0, saturate(millis)) / SECONDS_TO_MILLISECEOND;
    if (seconds >= DAY) return fmt::format("{:02}d:{:02}h", seconds / DAY, seconds % DAY / HOUR);
    if (seconds >= HOUR) return fmt::format("{:02}h:{:02}m", seconds / HOUR, seconds % HOUR / MINUTE);
    return fmt::format("{:02}m:{:02}s", seconds / MINUTE, seconds % MINUTE);
}

std::string Util::getTimeAgoString(int64_t milliseconds, bool isLocalTimeConsiderd) {
    constexpr int64_t Year = 365 * DAY;
    const int64_t moment = readInteger(milliseconds);
    // A moment not yet on the local clock is converted, with EpochMillis added for the conversion
    // and taken off again to match getCurrentMillis.
    const int64_t then = isLocalTimeConsiderd ? moment : onLocalClock(moment + EpochMillis) - EpochMillis;
    // The distance has no sign, so a moment slightly ahead of the clock also reads as past.
    const int64_t seconds = std::abs(getCurrentMillis() - then) / SECONDS_TO_MILLISECEOND;
    const auto ago = [seconds](int64_t unit, const char* name) {
        return fmt::format("{} {} ago", seconds / unit, name);
    };

    // The tests run from short to long, and each relies on the earlier ones having failed: 50
    // minutes pass the 45 minute test and become "an hour ago".
    if (seconds < MINUTE) return seconds == 1 ? "one second ago" : ago(SECOND, "seconds");
    if (seconds < 2 * MINUTE) return "a minute ago";
    if (seconds < 45 * MINUTE) return ago(MINUTE, "minutes");
    if (seconds < 90 * MINUTE) return "an hour ago";
    if (seconds < DAY) return ago(HOUR, "hours");
    if (seconds < 2 * DAY) return "yesterday";
    if (seconds < MONTH) return ago(DAY, "days");
    if (seconds < 12 * MONTH) return seconds < 2 * MONTH ? "one month ago" : ago(MONTH, "months");
    return seconds < 2 * Year ? "one year ago" : ago(Year, "years");
}

std::string Util::getEnergiesTime() {
    return GetTimeStringfromMilliseconnds(static_cast<double>(millisUntilRefill()));
}

std::string Util::getStringForEnergies() {
    return fmt::format("+{} {} {} {}", PlayerProfile::ENERGY_PER_MAX_Time, StringConstants::Energies,
                       StringConstants::in_, getEnergiesTime());
}

}  // namespace zephrun
