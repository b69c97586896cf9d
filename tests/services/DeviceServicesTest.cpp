#include "support/game/GameTest.h"
#include "support/game/Village.h"
#include "support/game/DriverProcess.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "services/reminders/LocalNotificationManager.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/data/Clock.h"
#include "core/mainscreen/UIHandler.h"
#include "platform/ui/Text.h"

namespace support {
namespace {

using DeviceServices = GameTest;

TEST_F(DeviceServices, AReportCompletesOneTierAtMost) {
    using enum ACHIVEMENT_ID;
    auto& handler = GooglePlaySericesHandler::Instance();
    reachVillage(game);
    handler.login(false);
    game.frame();
    const auto report = [&](ACHIVEMENT_ID id, int64_t value, int times = 1) {
        while (times-- > 0) handler.unlockAchivement(id, value);
        game.frame();
        return handler.getAchivement(id)->currentIndex;
    };
    EXPECT_EQ(report(Raider, 2), 0);
    EXPECT_EQ(report(Raider, 3, 2), 1) << "two reports in one frame are of the same tier";
    EXPECT_EQ(report(Raider, 1000), 2);
    EXPECT_EQ(report(WagerMaster, 1000), 0) << "the bet is off";
    EXPECT_EQ(report(WagerNovice, 1000), 1);
    writeFile(folder / "outages.json", R"(["achievements"])");
    EXPECT_EQ(report(Raider, 1000), 2);
}

TEST(Achievements, AdvanceInPlayAndAreKept) {
    const TempFolder device;
    DriverProcess first(device.path(), {}, {"--fixture", R"({"buildings":4})"});
    first.tapWhenReady("Menu");
    first.tapWhenReady("Achievements");
    for (const char* control : {"Close", "Build", "Buy B5", "Confirm"}) first.tapWhenReady(control);
    first.run("wait 3");
    EXPECT_TRUE(first.shows("Achievement: Superstar"));
    first.quit();

    DriverProcess second(device.path());
    second.tapWhenReady("Menu");
    EXPECT_FALSE(second.shows("Achievement: Superstar"));
    second.tapWhenReady("Achievements");
    second.run("wait 1");
    EXPECT_TRUE(second.shows("Collect 25 stars"));
}

TEST_F(DeviceServices, RemindersFollowTheSwitchAndShowWhenDue) {
    constexpr double Day = LocalNotificationManager::DAY_IN_SECONDS;
    const auto waiting = [this] { return Json::parse(readFile(folder / "reminders.json").value())->size(); };
    reachVillage(game);
    LocalNotificationManager::setLocalNotificationData();
    EXPECT_EQ(waiting(), 3u);

    Clock::advance(Day);
    game.wait(2s);
    EXPECT_TRUE(game.shows("Zephrun"));
    EXPECT_EQ(waiting(), 2u);

    writeFile(folder / "outages.json", R"(["notifications"])");
    LocalNotificationManager::setLocalNotificationData();
    EXPECT_EQ(waiting(), 2u) << "without permission the earlier ones stay";

    removeFile(folder / "outages.json");
    Preferences::setInt("GeneralNotifn", 0);
    LocalNotificationManager::setLocalNotificationData();
    EXPECT_EQ(waiting(), 0u);
}

TEST_F(DeviceServices, AllFiveLanguagesSwitchLive) {
    reachVillage(game);
    for (const char* control : {"Menu", "Settings", "Language"}) game.tapWhenReady(control);
    const std::pair<const char*, const char*> cases[] = {
        {"Spanish", "Idioma"}, {"French", "Langue"}, {"German", "Sprache"}, {"Indonesian", "Bahasa"}, {"English", "Language"}};
    std::string attackLabel = "Attack";
    for (const auto& [language, title] : cases) {
        game.tapWhenReady(language);
        EXPECT_TRUE(game.shows(title)) << language;
        const std::string now = UIHandler::Instance().oppAttackText->text();
        EXPECT_NE(std::exchange(attackLabel, now), now) << "the HUD must follow " << language;
    }
    EXPECT_EQ(Preferences::getInt("languageSelected", -1), 0);
}

}  // namespace
}  // namespace support
