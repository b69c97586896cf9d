/*
 * Exercises the services around the game: achievements, reminders, languages, the sheets for
 * login, sharing and shop, and controller rumble. Most tests drive a game inside the test process
 * and read its visible texts or the files in its folder, where outages.json switches a named
 * service off. The test of kept achievements needs two game processes one after the other on the
 * same folder.
 */
#include <SDL.h>

#include <set>

#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/LocalizationTable.h"
#include "formats/AchievementList.h"
#include "formats/StoreCatalogue.h"
#include "platform/data/Clock.h"
#include "platform/data/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "screens/shop/ShopItemType.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "services/device/LanguageSelected.h"
#include "services/device/Localise.h"
#include "services/device/Vibration.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/social/FacebookManager.h"
#include "services/store/Purchaser.h"
#include "support/game/DriverProcess.h"
#include "support/game/GameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

using DeviceServices = GameTest;

TEST_F(DeviceServices, AReportCompletesOneTierAtMost) {
    using enum ACHIVEMENT_ID;
    auto& handler = GooglePlaySericesHandler::Instance();
    reachVillage(game);
    handler.login(false);
    game.frame();
    // Sends the same report as often as asked within one frame, then lets that frame pass before
    // reading the tier reached.
    const auto report = [&](ACHIVEMENT_ID id, int64_t value, int times = 1) {
        while (times-- > 0) handler.unlockAchivement(id, value);
        game.frame();
        return handler.getAchivement(id)->currentIndex;
    };
    EXPECT_EQ(report(Raider, 2), 0);
    EXPECT_EQ(report(Raider, 3, 2), 1) << "two reports in one frame are of the same tier";
    // 1000 is far past the goal, yet a single report moves only one tier, from 1 to 2.
    EXPECT_EQ(report(Raider, 1000), 2);
    EXPECT_EQ(report(WagerMaster, 1000), 0) << "the bet is off";
    EXPECT_EQ(report(WagerNovice, 1000), 1);
    writeFile(folder / "outages.json", R"(["achievements"])");
    // With the service out, the report is lost and the tier stays at 2.
    EXPECT_EQ(report(Raider, 1000), 2);
}

TEST(Achievements, AdvanceInPlayAndAreKept) {
    const TempFolder device;
    // Starts with four buildings, so that buying the fifth completes the achievement.
    DriverProcess first(device.path(), {}, {"--fixture", R"({"buildings":4})"});
    first.tapWhenReady("Menu");
    first.tapWhenReady("Achievements");
    for (const char* control : {"Close", "Build", "Buy B5", "Confirm"}) first.tapWhenReady(control);
    first.run("wait 3");
    EXPECT_TRUE(first.shows("Achievement: Superstar"));
    first.quit();

    // Gets no fixture, so what it shows must come from the folder that the first game left behind.
    DriverProcess second(device.path());
    second.tapWhenReady("Menu");
    // An achievement already earned must not be announced again.
    EXPECT_FALSE(second.shows("Achievement: Superstar"));
    second.tapWhenReady("Achievements");
    second.run("wait 1");
    // The goal of the next tier shows that the progress itself was kept.
    EXPECT_TRUE(second.shows("Collect 25 stars"));
}

TEST_F(DeviceServices, RemindersFollowTheSwitchAndShowWhenDue) {
    constexpr double Day = LocalNotificationManager::DAY_IN_SECONDS;
    // Counts the entries in the file, so it sees what was stored and not only what is in memory.
    const auto waiting = [this] { return Json::parse(readFile(folder / "reminders.json").value())->size(); };
    reachVillage(game);
    LocalNotificationManager::setLocalNotificationData();
    EXPECT_EQ(waiting(), 3u);

    // One of the three falls due within the day: it is shown and leaves the file, so two remain.
    Clock::advance(Day);
    game.wait(2s);
    EXPECT_TRUE(game.shows("Zephrun"));
    EXPECT_EQ(waiting(), 2u);

    writeFile(folder / "outages.json", R"(["notifications"])");
    LocalNotificationManager::setLocalNotificationData();
    // Setting them anew would have made three again, so the 2 shows that nothing was replaced.
    EXPECT_EQ(waiting(), 2u) << "without permission the earlier ones stay";

    // Permission must be back first, or the earlier reminders would stay whatever the switch says.
    removeFile(folder / "outages.json");
    Preferences::setInt("GeneralNotifn", 0);
    LocalNotificationManager::setLocalNotificationData();
    EXPECT_EQ(waiting(), 0u);
}

TEST_F(DeviceServices, AllFiveLanguagesSwitchLive) {
    reachVillage(game);
    for (const char* control : {"Menu", "Settings", "Language"}) game.tapWhenReady(control);
    // English comes last, so the test ends in the language it began with and the stored choice is
    // 0.
    const std::pair<const char*, const char*> cases[] = {{"Spanish", "Idioma"},
                                                         {"French", "Langue"},
                                                         {"German", "Sprache"},
                                                         {"Indonesian", "Bahasa"},
                                                         {"English", "Language"}};
    std::string attackLabel = "Attack";
    for (const auto& [language, title] : cases) {
        game.tapWhenReady(language);
        EXPECT_TRUE(game.shows(title)) << language;
        const std::string now = UIHandler::Instance().oppAttackText->text();
        // exchange() returns the label of the language before and keeps the new one for the next
        // round. Neighbours in the list must therefore differ in this word.
        EXPECT_NE(std::exchange(attackLabel, now), now) << "the HUD must follow " << language;
    }
    EXPECT_EQ(Preferences::getInt("languageSelected", -1), 0);
}

/// The words on the sheet that the call opens, which is closed again.
std::set<std::string> wordsOnSheet(Driver& game, const std::function<void()>& open) {
    // Remembers the texts already on screen, so that later only those of the sheet are looked at.
    // They are told apart by address, not by wording.
    const std::vector<Text*> beneath = Interface::visibleTexts();
    open();
    game.wait(0.3s);
    std::set<std::string> words;
    for (const Text* text : Interface::visibleTexts()) {
        if (std::ranges::count(beneath, text) > 0) continue;
        EXPECT_FALSE(text->isCut()) << text->plainText();
        // Texts without a small letter, such as plain numbers, are left out, since they may be the
        // same in every language.
        if (std::ranges::any_of(text->plainText(), [](char letter) { return letter >= 'a'; }))
            words.insert(text->plainText());
    }
    // Closes the sheet, so the next call starts from the same screen.
    game.back();
    game.wait(0.3s);
    return words;
}

TEST_F(DeviceServices, TheSheetsFollowTheLanguageAndFitTheirTexts) {
    reachVillage(game);
    const std::function<void()> sheets[] = {
        [] { FacebookManager::Instance().CallFBLoginFromIngame(); },
        [] { FacebookManager::share("", ""); },
        [] { Purchaser::Instance().purchase(ShopItemType::ENERGY_5); },
        [] { Purchaser::Instance().purchase(ShopItemType::COIN_VIDEO); },
        [] { GooglePlaySericesHandler::Instance().login(true); },
    };
    // Both steps are needed: the profile holds the choice, and selectLanguage() applies it before
    // the sheet is built.
    const auto wordsIn = [&](LanguageSelected language, const auto& open) {
        PlayerProfile::getInstace().setLanguageSelected(language);
        Localise::selectLanguage();
        return wordsOnSheet(game, open);
    };
    using enum LanguageSelected;
    for (const auto& open : sheets) {
        const auto english = wordsIn(ENGLISH, open);
        // Without this, a sheet that failed to open would pass, as there would be no words to
        // compare.
        ASSERT_GE(english.size(), 2u);
        // German takes part although its words are not compared, because wordsOnSheet() also
        // checks that no text is cut.
        for (const LanguageSelected language : {ESPNANOL, FRENCH, GERMAN, INDONESIAN}) {
            for (const std::string& words : wordsIn(language, open)) {
                // German shares a few words with English.
                EXPECT_TRUE(language == GERMAN || !english.contains(words)) << words;
            }
        }
    }
    // The loop above ends with INDONESIAN, so that is the language in which these titles and goals
    // are looked up.
    const auto isTranslated = [](const std::string& english) {
        return LocalizationTable::translate(english) != english;
    };
    for (const auto& pack : StoreCatalogue::read(Resources::json("store")).packs)
        EXPECT_PRED1(isTranslated, pack.title);
    for (const auto& ladder : AchievementList::read(Resources::json("achievements")).ladders) {
        EXPECT_PRED1(isTranslated, ladder.title);
        EXPECT_PRED1(isTranslated, ladder.goal);
    }
}

TEST_F(DeviceServices, AControllerRumblesInSpacedPulsesOnceAnAttackHasBegun) {
    // Static, because the callback is a plain function pointer and its lambda cannot capture.
    static int pulses = 0;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    SDL_VirtualJoystickDesc controller{};
    // SDL refuses a description whose version does not match.
    controller.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    controller.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    controller.Rumble = [](void*, Uint16 strength, Uint16) {
        // Calls with strength 0 stop the motor and are not counted.
        pulses += strength > 0;
        return 0;
    };
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&controller), 0);
    const auto pulsesAfter = [](double seconds) {
        Clock::advance(seconds);
        Vibration::VibrateCustom(150);
        // The motors run on real time, and one that still runs would hide the next pulse.
        SDL_JoystickRumble(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0)), 0, 0, 0);
        return pulses;
    };

    // Nothing happens before resetVibrateNumber() has been called, which stands for the start of
    // an attack here.
    EXPECT_EQ(pulsesAfter(0), 0);
    Vibration::resetVibrateNumber();
    EXPECT_EQ(pulsesAfter(0), 1);
    // Pulses need a gap: 0.15 seconds after the last one is too soon, while 0.15 + 0.06 = 0.21 is
    // enough. A refused pulse does not restart the wait, or the next one would be refused too.
    EXPECT_EQ(pulsesAfter(0.15), 1);
    EXPECT_EQ(pulsesAfter(0.06), 2);
}

}  // namespace
}  // namespace support
