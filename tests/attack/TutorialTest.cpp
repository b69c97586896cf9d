#include "attack/tornado/TornadoMover.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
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
        game.waitUntil("the map", [] { return FtueManager::Existing() != nullptr; });
        game.wait(0.5s);
    }

    void playUntil(ACTION_TO_DO step) {
        while (FtueManager::FtueIndex() < step) Autopilot::playTutorialStep(game);
    }
};

TEST_F(Tutorial, HoldingIsExplainedAgainUntilItIsDoneWhateverWasTriedBefore) {
    resume(0, 0);
    playUntil(TORNADO_ANTI_CLOCKWISE_ACTION);
    game.wait(3s);
    EXPECT_EQ(FtueManager::FtueIndex(), TORNADO_ANTI_CLOCKWISE);

    // Short presses wind the heading back past its start.
    game.tapWhenReady("OK");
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
    const Vec2 waitingAt = TornadoMover::Instance().object().position();
    game.wait(2s);
    EXPECT_EQ(TornadoMover::Instance().object().position(), waitingAt);
    EXPECT_TRUE(game.shows("Touch screen to reverse"));
}

TEST_F(Tutorial, AQuickTapOnTheDefenceTabDoesNotHideTheFirstHouse) {
    resume(15, 0);
    game.tapWhenReady("Build");
    game.wait(0.1s);
    game.tap("Defence");
    game.wait(1s);
    EXPECT_TRUE(game.canTap("Buy B1"));
}

TEST_F(Tutorial, ACancelledFirstBuildingCanBeBoughtAgain) {
    resume(15, 0);
    playUntil(ASK_TO_Confirm_BuildingBuy);
    game.tapWhenReady("Cancel");
    game.wait(1s);
    for (const char* control : {"Build", "Buy B1", "Confirm"}) game.tapWhenReady(control);
    EXPECT_EQ(FtueManager::FtueIndex(), INTRO_STAR_COUNT);
}

TEST_F(Tutorial, TheWindDoesNotFollowThePlayerIntoTheVillage) {
    resume(14, 0);
    playUntil(ASK_TO_PLANT_A_BUilding);
    EXPECT_FALSE(SoundManager::isplaying(SOUND::Sound_Tornado));
}

struct Left {
    int step, buildings;
    ACTION_TO_DO resumesAt;

    friend std::ostream& operator<<(std::ostream& out, const Left& left) {
        return out << "step" << left.step << "_buildings" << left.buildings;
    }
};
class LeftTutorial : public Tutorial, public testing::WithParamInterface<Left> {};

TEST_P(LeftTutorial, ResumesAndCanBeFinished) {
    resume(GetParam().step, GetParam().buildings);
    EXPECT_EQ(FtueManager::FtueIndex(), GetParam().resumesAt);
    playUntil(COMPLETE);
    EXPECT_EQ(PlayerProfile::getInstace().Postions().size(), 1u);
    game.waitUntil("the first attack", [this] { return game.look()["page"].asString() == "ObjectiveMenu"; });
}
std::vector<Left> everyStep() {
    std::vector<Left> cases{{15, 0, SHOW_USERS_VILLAGE}, {15, 1, INTRO_STAR_COUNT}, {16, 0, SHOW_USERS_VILLAGE},
                            {17, 0, SHOW_USERS_VILLAGE}, {18, 1, INTRO_STAR_COUNT}, {19, 1, ATTACK_MENU_INTRO}};
    for (int step = 0; step < 15; ++step) cases.push_back({step, 0, static_cast<ACTION_TO_DO>(step)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Steps, LeftTutorial, testing::ValuesIn(everyStep()));

}  // namespace
}  // namespace support
