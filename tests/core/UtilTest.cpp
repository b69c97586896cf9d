/*
 * Checks the formatting, parsing and clock helpers against a simulated clock, then the refill
 * timer and the saved bots inside a running game. The game clock counts milliseconds of local
 * time, while the back end's stamps are in universal time, so the clock test sets a time zone in
 * which mixing up the two shows as two hours.
 */
#include "core/util/Util.h"

#include "core/records/PlayerProfile.h"
#include "platform/data/Clock.h"
#include "platform/data/Files.h"
#include "platform/storage/Folders.h"
#include "support/game/GameTest.h"

using namespace support;

namespace {

constexpr int64_t Second = 1000, Minute = 60 * Second, Hour = 60 * Minute, Day = 24 * Hour;

void liveTwoHoursAheadOfUniversalTime() {
    // POSIX zone strings count westward, so "TEST-2" means two hours ahead of universal time. The
    // change takes effect through tzset.
    setenv("TZ", "TEST-2", 1);
    tzset();
    Clock::simulate(1'800'000'000'000);
}

TEST(Util, NumbersAndTimesReadAsPlayersKnowThem) {
    Clock::simulate(1'800'000'000'000);
    // With true, the stamp is taken as being on the game clock already, so subtracting the span
    // from that clock gives exactly the age wanted.
    const auto ago = [](int64_t span) { return Util::getTimeAgoString(Util::getCurrentMillis() - span, true); };
    const auto left = Util::GetTimeStringfromMilliseconnds;
    const auto brief = Util::getShortCurrencyString;
    // Short amounts keep three digits and cut the rest: 1239 gives 1.23k and 999,999 stays 999k.
    // Negative amounts are written out in full. Time left shows two units and stops at zero, and
    // an age rounds up to an hour from 45 minutes on.
    const std::pair<std::string, const char*> cases[] = {
        {Util::getCurrencyString(999), "999"},
        {Util::getCurrencyString(1'234'567), "1,234,567"},
        {Util::getCurrencyString(-123'456), "-123,456"},
        {brief(999), "999"},
        {brief(1000), "1k"},
        {brief(1239), "1.23k"},
        {brief(15'678), "15.6k"},
        {brief(100'000), "100k"},
        {brief(999'999), "999k"},
        {brief(1'234'567), "1.23M"},
        {brief(12'345'678), "12.3M"},
        {brief(1'234'567'890), "1230M"},
        {brief(-1234), "-1,234"},
        {left(-5000), "00m:00s"},
        {left(9 * Second), "00m:09s"},
        {left(Hour), "01h:00m"},
        {left(25 * Hour), "01d:01h"},
        {left(120 * Day), "120d:00h"},
        {ago(0), "0 seconds ago"},
        {ago(Second), "one second ago"},
        {ago(-3 * Second), "3 seconds ago"},
        {ago(Minute), "a minute ago"},
        {ago(44 * Minute), "44 minutes ago"},
        {ago(45 * Minute), "an hour ago"},
        {ago(23 * Hour), "23 hours ago"},
        {ago(Day), "yesterday"},
        {ago(29 * Day), "29 days ago"},
        {ago(40 * Day), "one month ago"},
        {ago(359 * Day), "11 months ago"},
        {ago(360 * Day), "one year ago"},
        {ago(730 * Day), "2 years ago"},
        {Util::getUserName(1234, " \t\u00a0"), "Guest1234"},
        {Util::getUserName(1234, " Ada"), " Ada"},
        {Util::makeHyperLink("here", "http://a/(b)"), "<a href=http://a/(b)>here</a>"},
        {Util::makeSizetext("big", 40), "<size=40>big</size>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    EXPECT_EQ(Util::parseCurrencyValue("1,234"), 1234);
    // Anything but digits and grouping commas gives 0, and so does a number too large for 64 bits,
    // like the last one.
    for (const char* bad : {"", "-5", " 5", "1.5", "99999999999999999999"}) EXPECT_EQ(Util::parseCurrencyValue(bad), 0);
    // The result is the multiple of 500 at or below the value, so 999.9 gives 500 and -1 gives
    // -500.
    EXPECT_EQ(Util::RoundToNearestFiveHundred(999.9), 500);
    EXPECT_EQ(Util::RoundToNearestFiveHundred(-1), -500);
}

TEST(Util, TheGameClockIsLocalTimeCorrectedByTheBackEnd) {
    liveTwoHoursAheadOfUniversalTime();
    const int64_t now = Clock::nowMillis();
    // Until the back end has told its time, the game clock runs one second behind local time.
    EXPECT_EQ(Util::getCurrentMillis(), now + 2 * Hour - Second);
    // The difference is cut towards zero to whole seconds: 90,700 ms gives 90, and the same span
    // backwards gives -90.
    EXPECT_EQ(Util::getDiffernceFromServerTime(now - Second + 90'700), 90);
    EXPECT_EQ(Util::getDiffernceFromServerTime(now - Second - 90'700), -90);

    const int64_t serverTime = now + Day;
    Util::anchorClock(serverTime);
    Clock::advance(300);
    // Anchoring replaces the one-second lag: the clock now reads the server's time plus the zone's
    // two hours plus the 300 seconds advanced since.
    EXPECT_EQ(Util::getCurrentMillis(), serverTime + 2 * Hour + 5 * Minute);
    EXPECT_EQ(Util::getActualServerTime(), serverTime + 5 * Minute);
    // With false, the stamp is universal time. Taken as local, it would seem two hours older.
    EXPECT_EQ(Util::getTimeAgoString(serverTime, false), "5 minutes ago");
}

using UtilInGame = GameTest;

TEST_F(UtilInGame, ARefillMarkFarInTheFutureIsPulledBack) {
    Util::storeTime("LastSavedTime", Util::getCurrentMillis() - Second);
    // An energy takes 30 minutes, and one second of them has passed.
    EXPECT_EQ(Util::getStringForEnergies(), "+1 Energies in : 29m:59s");

    Util::storeTime("LastSavedTime", Util::getCurrentMillis() + 6 * Hour);
    // Six hours ahead plus the 30 minutes of a refill give 06h:30m. Asking also pulls the mark
    // back, so the same question answers differently the second time.
    EXPECT_EQ(Util::getEnergiesTime(), "06h:30m");
    EXPECT_EQ(Util::getEnergiesTime(), "00m:00s");
}

TEST_F(UtilInGame, ASavedBotIsPreferredUnlessItIsDamaged) {
    const Json builtIn = Util::readOpponentsData("opp1");
    ASSERT_EQ(builtIn["userId"].asInt(), -1);

    Util::writeOpponenetData(R"({"profile":{"userId":-1,"Coins":7}})", "opp1");
    EXPECT_EQ(Util::readOpponentsData("opp1")["Coins"].asInt(), 7);
    Util::deleteDefaultFiles("opp1");
    EXPECT_EQ(Util::readOpponentsData("opp1"), builtIn);

    // In turn: text that breaks off, a root of the wrong type, nesting deep enough to exhaust a
    // recursive parser, and a sound profile whose userId is not the -1 of a bot.
    for (const std::string& text : {std::string("{\"prof"), std::string("[]"), std::string(100'000, '['),
                                    std::string(R"({"profile":{"userId":412007}})")}) {
        // Written straight to the file, so the damage reaches the reader whatever
        // writeOpponenetData would make of it.
        writeFile(DataFolder::path("opp1"), text);
        EXPECT_EQ(Util::readOpponentsData("opp1"), builtIn);
    }
}

}  // namespace
