/*
 * Opens the game's pages as a player would and checks their lists, limits, switches and texts. The
 * expected results are read where they matter: from the visible texts, the requests seen by the
 * proxy, the preferences and files on the device, or the profile that the server returns. Where an
 * unusual reply is needed, the proxy gives a prepared one in place of the server's, which has to
 * be arranged before the tap that asks for it.
 */
#include "platform/data/EnumNames.h"
#include "platform/data/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "protocol/ServicePaths.h"
#include "screens/ScreenTest.h"
#include "screens/leaderboards/LeaderBoardItem.h"
#include "screens/leaderboards/LeaderboardCallback.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "services/device/LanguageSelected.h"
#include "services/device/Localise.h"

using namespace support;

namespace {

using Pages = ScreenTest;

Json entry(int userId) {
    return Json::object({{"userId", userId}, {"rank", userId}, {"value", 100 - userId}});
}

std::vector<std::string> namesOnTheBoard() {
    std::vector<std::string> names;
    // Rows that are switched off remain in the list of items, so only the active ones count as
    // shown.
    for (const auto& row : findComponent<LeaderBoardHandler>()->leaderboardItems) {
        if (row->object().active()) names.push_back(row->nameText->plainText());
    }
    return names;
}

TEST_F(Pages, TheLeaderboardRetriesListsEachPlayerOnceAndIgnoresTheOtherTab) {
    reachVillage(game);
    proxy.fail(ServicePaths::Leaderboard, Fault::drop());
    openFromMenu("Leaderboards");
    // Five entries describe three players: 1 is both in the top and among the higher, and 2 is
    // both in the top and the player's own. They carry no names, so the board has to show Guest
    // and the id.
    const Json answer = Json::object({{"Result", "OK"},
                                      {"top", Json::array({entry(1), entry(2)})},
                                      {"higher", Json::array({entry(1)})},
                                      {"mine", entry(2)},
                                      {"lower", Json::array({entry(3)})}});
    proxy.fail(ServicePaths::Leaderboard, Fault::garble(answer.dump()));
    tapAndWait("Retry", 2s);

    LeaderBoardHandler& board = *findComponent<LeaderBoardHandler>();
    // The same answer is handed over once more as if it came for the country tab. The board must
    // not take it in, so the three rows stay as they are.
    LeaderboardCallback(board, LEADERBOARD_ID::COUNTRY).ResponceCallBack(answer);
    EXPECT_EQ(namesOnTheBoard(), (std::vector<std::string>{"Guest1", "Guest2", "Guest3"}));
    EXPECT_FALSE(board.loading->active());
}

TEST_F(Pages, GiftsStopAtTheDailyLimitWhicheverButtonSendsThem) {
    reachVillage(game);
    PlayerProfile::maxGift = 2;
    for (int id = 1; id <= 3; ++id) PlayerProfile::friends.push_back({id, std::to_string(id), "", "", {}});
    openFromMenu("Gifts");
    // Four taps on single gifts meet a limit of 2, then the collective button is tried twice for
    // three friends on the other tab. Each kind stops at 2, so 2 + 2 = 4 requests reach the
    // server.
    for (const char* control :
         {"Gift 1", "Gift 1", "Gift 2", "Gift 3", "Coins tab", "Collect & send all", "Collect & send all"}) {
        tapAndWait(control, 0.3s);
    }
    EXPECT_EQ(PlayerProfile::giftsSentData.energySentCount, 2);
    EXPECT_EQ(PlayerProfile::giftsSentData.coinsSentCount, 2);
    EXPECT_EQ(proxy.requests(ServicePaths::SendGift).size(), 4u);
}

TEST_F(Pages, SwitchesReachTheDeviceAndTheBackEnd) {
    ApiPlayer saved = reachVillage(game);
    openFromMenu("Settings");
    for (const char* control : {"Music", "Raid notices", "Sound", "Sound"}) tapAndWait(control, 0.3s);
    // Music was tapped once and ends off; the default of 1 makes a setting that was never stored
    // fail here. Sound was tapped twice and is on again.
    EXPECT_EQ(Preferences::getInt("musicOn", 1), 0);
    EXPECT_EQ(Preferences::getInt("soundOn"), 1);
    const Json profile = saved.start();
    EXPECT_FALSE(profile["NotifyMe"].asBool());
    EXPECT_TRUE(profile["NotifyMeGeneral"].asBool());

    // The general notices start switched on, so the first tap turns them off and the second on.
    // The reminders kept on the device have to follow, from none back to three.
    for (const bool on : {false, true}) {
        tapAndWait("General notices", 0.3s);
        EXPECT_EQ(saved.start()["NotifyMeGeneral"].asBool(), on);
        EXPECT_EQ(Json::parse(readFile(folder / "reminders.json").value())->size(), on ? 3u : 0u);
    }
}

TEST_F(Pages, TheProfileChangesOnlyOnConfirmAndTakesTenCharacters) {
    ApiPlayer saved = reachVillage(game, {.profile = Json::object({{"name", "Al"}, {"avtar", 1}})});
    // The name check at the head of the second pass shows that closing the page threw the first
    // edit away. Only the second pass confirms.
    for (const char* lastTap : {"Close", "Confirm"}) {
        EXPECT_EQ(player().Name(), "Al");
        tapAndWait("Profile");
        tapAndWait("Name");
        game.type("exander the Great");
        tapAndWait("Avatar 6");
        tapAndWait(lastTap);
    }
    const Json profile = saved.start();
    // The typed text is added to Al, and the limit of ten cuts the result after the space, which
    // counts as a character and is kept.
    EXPECT_EQ(profile["name"].asString(), "Alexander ");
    EXPECT_EQ(profile["avtar"].asInt(), 6);
}

TEST_F(Pages, ALongNameFullOfTagsShowsAsPlainTextCutToFit) {
    // The name combines an open tag, 300 wide letters, a line break and a second tag, so it could
    // spoil the width, the height and the style of a text.
    const std::string start = "<b>Coins", name = start + std::string(300, 'W') + "\n<size=900>";
    reachVillage(game);
    const auto expectCutName = [&](const char* where, const std::string& wordsAfter = {}) {
        game.wait(1.5s);
        const auto texts = Interface::visibleTexts();
        const auto shown =
            std::ranges::find_if(texts, [&](const Text* text) { return text->plainText().starts_with(start); });
        // A failed assertion leaves only this lambda, which protects the dereference below; the
        // test goes on to the next page.
        ASSERT_NE(shown, texts.end()) << where;
        const Text& text = **shown;
        EXPECT_LE(text.contentSize().x, text.object().size().x + 1) << where;
        EXPECT_LE(text.contentSize().y, text.object().size().y + 1) << where;
        // Where a sentence follows the name, the name itself must have been shortened, because the
        // words after it have to remain visible.
        EXPECT_TRUE(wordsAfter.empty() || (game.shows(wordsAfter) && !text.isCut())) << where;
    };

    InGameNotifcationmanager::Instance().addNotification(
        {.notifcationType = NOTIFICATION_TYPE::NOTIFICATION_RAIDED_USER,
         .userId = "7",
         .userName = name,
         .coinsStolen = "250"});
    expectCutName("banner", "raided your Village and stole 250");
    game.wait(1s);
    openFromMenu("Attack Logs");
    expectCutName("log", "stole 250");
    game.back();

    PlayerProfile::friends.push_back({1, "1", name, "", {}});
    openFromMenu("Gifts");
    expectCutName("gifts");
    game.back();

    const Json answer = Json::object({{"Result", "OK"}, {"mine", entry(1).set("name", name)}});
    proxy.fail(ServicePaths::Leaderboard, Fault::garble(answer.dump()));
    openFromMenu("Leaderboards");
    expectCutName("leaderboard");
    game.back();

    player().setName(name);
    // The name was set on the player directly, so the menu is told to take it over before it is
    // checked.
    UIHandler::Instance().setMainMenuData();
    expectCutName("HUD");
}

TEST_F(Pages, EveryPageFitsItsTextsInEveryLanguageAndClosesOnTheBackKey) {
    using enum PAGE;
    reachVillage(game);
    PlayerProfile::friends.push_back({1, "1", "Ann", "", {}});
    PlayerProfile::addRevengeLog({1, "Ann", "", "1,250,000", true, 0, {}, true});
    // The loop ends at INDONESIAN, so a language placed after it in the enumeration would go
    // unchecked.
    for (int language = 0; language <= static_cast<int>(LanguageSelected::INDONESIAN); ++language) {
        player().setLanguageSelected(static_cast<LanguageSelected>(language));
        // The choice stored on the player has to be applied before the pages open, as they are
        // checked in the language then in force.
        Localise::Instance().selectLanguage();
        for (const PAGE shown :
             {NotEnoughCoins, WatchVideoPopUP, LuckyWheel, VillageNews, NameEditPopUP, SettingsPopup, ShopPopup,
              KeepPlayingPoup, InvitePopUP, LeaderBoardUI, GiftsPopUp, InGameGiftsPopUP, FacebookLoginIngame}) {
            SCOPED_TRACE(enumName(shown));
            UIHandler::Instance().ShowPage(shown);
            game.wait(1.5s);
            for (const Text* text : Interface::visibleTexts()) EXPECT_FALSE(text->isCut()) << text->plainText();
            game.back();
            game.wait(0.3s);
            // The back key may lead to a further offer instead of the village, so the test asks
            // only that this page is gone. Whatever came up is then hidden, so that it does not
            // lie over the next page.
            EXPECT_NE(page(), shown);
            UIHandler::Instance().HidePage(page());
        }
    }
}

}  // namespace
