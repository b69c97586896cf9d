/*
 * Plays the guided first session and checks that its texts fit in five languages, that steps react
 * rightly to wrong or hasty input, and that a player who left midway can go on to the end.
 * resume() stores a profile with the step and the number of buildings and waits for the map;
 * playUntil() then has the autopilot play step after step until FtueIndex() reaches the one
 * wanted. The text test walks the whole tutorial, changing the language on each card it meets, and
 * uses loneWords() to find badly broken lines.
 */
#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "attack/hud/InGameHudController.h"
#include "attack/tornado/TornadoMover.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/EnumNames.h"
#include "platform/ui/Text.h"
#include "services/device/LanguageSelected.h"
#include "services/device/Localise.h"
#include "support/game/Autopilot.h"
#include "support/game/GameTest.h"
#include "support/game/Village.h"

namespace support {
namespace {

using enum ACTION_TO_DO;

class Tutorial : public GameTest {
protected:
    /// As a player who left at that step, with so many buildings.
    void resume(int step, int buildings) {
        const Json progress = Json::object({{"FtueComplete", false}, {"FtueIndex", step}});
        prepareProfile(game, {.buildings = buildings, .profile = progress});
        // The manager's existence is the sign that the map is up; the half second after it gives
        // the resumed step time to begin.
        game.waitUntil("the map", [] { return FtueManager::Existing() != nullptr; });
        game.wait(0.5s);
    }

    // Nothing is played if the tutorial is already at that step or past it. The loop relies on the
    // played steps moving the index on, though single steps may send it back for a while.
    void playUntil(ACTION_TO_DO step) {
        while (FtueManager::FtueIndex() < step) Autopilot::playTutorialStep(game);
    }
};

/// The lines that hold one short word of a paragraph of several, such as "star." under the rest of its sentence.
std::vector<std::string> loneWords(const Text& text) {
    const auto trimmed = [](std::string_view words) {
        while (words.starts_with(' ')) words.remove_prefix(1);
        while (words.ends_with(' ')) words.remove_suffix(1);
        return std::string(words);
    };
    const auto letters = [](const std::string& words) {
        // Counts characters, not bytes: in UTF-8 the bytes after the first of a character have the
        // form 10xxxxxx and are skipped, so an accented letter stored in two bytes counts once.
        return std::ranges::count_if(words, [](char byte) { return (byte & 0xC0) != 0x80; });
    };
    // A paragraph that consists of one word is meant to stand alone, so such words are collected
    // here and excused below.
    std::set<std::string> paragraphs;
    for (const auto paragraph : std::views::split(text.plainText(), '\n'))
        paragraphs.insert(trimmed(std::string_view(paragraph.begin(), paragraph.end())));
    const std::vector<std::string> lines = text.lines();
    ptrdiff_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, letters(line));
    std::vector<std::string> lone;
    for (const std::string& line : lines) {
        const std::string words = trimmed(line);
        const bool oneWord = !words.empty() && words.find(' ') == std::string::npos && !paragraphs.contains(words);
        // A word counts as lone when it is shorter than half the longest line: with a line of 20
        // characters, a word of 9 is reported and one of 10 is not.
        if (oneWord && 2 * letters(words) < longest) lone.push_back(words);
    }
    return lone;
}

TEST_F(Tutorial, EveryHelpFitsItsCardInEveryLanguageWithoutALoneWord) {
    // The text comes as a function because it changes with the language: it has to be fetched anew
    // after selectLanguage(), and a string passed in would stay in the first language.
    const auto inEveryLanguage = [](Text& shown, const std::function<std::string()>& text) {
        using enum LanguageSelected;
        // English comes last, so the game is back in it when the autopilot plays on.
        for (const LanguageSelected language : {ESPNANOL, FRENCH, GERMAN, INDONESIAN, ENGLISH}) {
            PlayerProfile::getInstace().setLanguageSelected(language);
            Localise::selectLanguage();
            shown.setText(text());
            SCOPED_TRACE(shown.text());
            EXPECT_FALSE(shown.isCut());
            EXPECT_THAT(loneWords(shown), testing::IsEmpty());
        }
    };
    resume(0, 0);
    for (const std::string* prompt : {&StringConstants::Please_wait, &StringConstants::AntiClockwiseText1,
                                      &StringConstants::Release_touch, &StringConstants::Touch_screen}) {
        inEveryLanguage(*FtueManager::Instance().actionHelpMessege, [prompt] { return *prompt; });
    }
    while (!FtueManager::isFtueComplete()) {
        // Steps that show no card have no text to check and are simply played.
        if (FtueManager::Instance().getCurrentHelp()->showUi) {
            game.waitUntil("the help", FtueManager::isHelpShowing);
            // The card takes its place for the step as it pops in.
            game.wait(0.5s);
            SCOPED_TRACE(enumName(FtueManager::FtueIndex()));
            inEveryLanguage(*FtueManager::Instance().messegeText, FtueManager::getFtueString);
        }
        // Played only after the checks, as it moves on to the next step and its card.
        Autopilot::playTutorialStep(game);
    }
    // The first attack explains its timer the same way.
    const auto timerHelp = [] {
        // Gives null until the display exists and its helper is visible, so the same function
        // serves as the condition to wait for and as the way to the text.
        const InGameHudController* hud = findComponent<InGameHudController>();
        return hud && hud->helperObject->active() ? hud->helperMessage.get() : nullptr;
    };
    game.waitUntil("the help about the timer", [&] { return timerHelp() != nullptr; });
    game.wait(0.5s);
    inEveryLanguage(*timerHelp(), [] { return StringConstants::TimerHelp; });
}

TEST_F(Tutorial, HoldingIsExplainedAgainUntilItIsDoneWhateverWasTriedBefore) {
    resume(0, 0);
    playUntil(TORNADO_ANTI_CLOCKWISE_ACTION);
    // Three seconds without a press must lead back from the action to its explanation.
    game.wait(3s);
    EXPECT_EQ(FtueManager::FtueIndex(), TORNADO_ANTI_CLOCKWISE);

    // Short presses wind the heading back past its start.
    game.tapWhenReady("OK");
    // Four presses of 1.2 s make 4.8 s in all, more than the single hold of 2 s that passes below,
    // so short presses must not add up.
    for (int tries = 0; tries < 4; ++tries) {
        game.press(game.pixelOf("Steer"));
        game.wait(1.2s);
        game.release();
    }
    EXPECT_EQ(FtueManager::FtueIndex(), TORNADO_ANTI_CLOCKWISE_ACTION);
    game.press(game.pixelOf("Steer"));
    game.wait(2s);
    game.release();
    EXPECT_EQ(FtueManager::FtueIndex(), TORNADO_VARY_TIME_OF_TAP);

    // On the course, the wrong input only holds the tornado up.
    game.tapWhenReady("OK");
    game.wait(2s);
    // Two seconds in, the tornado should have come to its waiting place; the same position two
    // seconds later shows that it really stands still.
    const Vec2 waitingAt = TornadoMover::Instance().object().position();
    game.wait(2s);
    EXPECT_EQ(TornadoMover::Instance().object().position(), waitingAt);
    EXPECT_TRUE(game.shows("Touch screen to reverse"));
}

TEST_F(Tutorial, AQuickTapOnTheDefenceTabDoesNotHideTheFirstHouse) {
    resume(15, 0);
    game.tapWhenReady("Build");
    game.wait(0.1s);
    // A plain tap, not tapWhenReady(), because it has to land while the shop is still opening.
    game.tap("Defence");
    game.wait(1s);
    EXPECT_TRUE(game.canTap("Buy B1"));
}

TEST_F(Tutorial, ACancelledFirstBuildingCanBeBoughtAgain) {
    resume(15, 0);
    playUntil(ASK_TO_Confirm_BuildingBuy);
    game.tapWhenReady("Cancel");
    game.wait(1s);
    // The second purchase takes the whole way again and must end at the same step as one that was
    // never cancelled.
    for (const char* control : {"Build", "Buy B1", "Confirm"}) game.tapWhenReady(control);
    EXPECT_EQ(FtueManager::FtueIndex(), INTRO_STAR_COUNT);
}

TEST_F(Tutorial, TheWindDoesNotFollowThePlayerIntoTheVillage) {
    // The last step that everyStep() expects to resume unchanged; playing on from it crosses from
    // the tornado lessons into the village.
    resume(14, 0);
    playUntil(ASK_TO_PLANT_A_BUilding);
    EXPECT_FALSE(SoundManager::isplaying(SOUND::Sound_Tornado));
}

struct Left {
    int step, buildings;
    ACTION_TO_DO resumesAt;

    // Lets the test framework print a failing case readably, for example as step15_buildings1.
    friend std::ostream& operator<<(std::ostream& out, const Left& left) {
        return out << "step" << left.step << "_buildings" << left.buildings;
    }
};
class LeftTutorial : public Tutorial, public testing::WithParamInterface<Left> {};

TEST_P(LeftTutorial, ResumesAndCanBeFinished) {
    resume(GetParam().step, GetParam().buildings);
    EXPECT_EQ(FtueManager::FtueIndex(), GetParam().resumesAt);
    playUntil(COMPLETE);
    // Wherever the player resumed, one building must stand at the end: one who had none buys it,
    // and one who had it gets no second.
    EXPECT_EQ(PlayerProfile::getInstace().Postions().size(), 1u);
    game.waitUntil("the first attack", [this] { return game.look()["page"].asString() == "ObjectiveMenu"; });
}
// Steps 15 to 17 without a building go back to SHOW_USERS_VILLAGE, while a building already placed
// at 15 or 18 leads on to INTRO_STAR_COUNT. Steps 0 to 14 resume where they were left, hence the
// cast from the number. That makes 6 + 15 = 21 cases.
std::vector<Left> everyStep() {
    std::vector<Left> cases{{15, 0, SHOW_USERS_VILLAGE}, {15, 1, INTRO_STAR_COUNT}, {16, 0, SHOW_USERS_VILLAGE},
                            {17, 0, SHOW_USERS_VILLAGE}, {18, 1, INTRO_STAR_COUNT}, {19, 1, ATTACK_MENU_INTRO}};
    for (int step = 0; step < 15; ++step) cases.push_back({step, 0, static_cast<ACTION_TO_DO>(step)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Steps, LeftTutorial, testing::ValuesIn(everyStep()));

}  // namespace
}  // namespace support
