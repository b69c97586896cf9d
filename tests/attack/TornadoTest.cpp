/*
 * Drives the tornado through running battles and checks how it steers, grows and shrinks, finds
 * its way back from the shore and is slowed by defences, and how paths are found for units. The
 * tests move the game on by frames or waits and compare fields such as _angle, tornadoStrength and
 * currentTime; several write these fields directly to reach a case without playing up to it. Both
 * shore tests set the clock back on each frame, so that the attack outlasts the walk. The path
 * test replaces the open cells of the grid with its own lane before it asks for a path.
 */
#include "attack/Attack.h"
#include "attack/hud/TimerHandler.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/paths/Unit.h"
#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "platform/data/Random.h"
#include "services/analytics/AnalyticsData.h"
#include "support/game/Battle.h"
#include "support/game/GameTest.h"
#include "support/game/Pilot.h"
#include "village/grid/Grid.h"
#include "village/objects/BuildingType.h"

namespace support {
namespace {

class Tornado : public GameTest {
protected:
    static TornadoMover& tornado() { return TornadoMover::Instance(); }

    /// The radians that the heading turns in half a second.
    float turn() {
        // The sign tells the direction of the turn. The call lets half a second pass with whatever
        // press is held at the time, so a press or release has to come before it.
        const float before = tornado()._angle;
        game.wait(0.5s);
        return tornado()._angle - before;
    }
};

TEST_F(Tornado, APressReversesTheTurnAndFromTheFourthMatchItMayBeAnywhere) {
    startBattle(game, {.buildings = 2, .matches = 0});
    // rotateSpeed is in radians per second, so half a second turns the heading by half of it; the
    // tolerance takes up the frame steps.
    const float half = tornado().rotateSpeed / 2;
    EXPECT_NEAR(turn(), -half, 0.3);
    // With no match played, a press away from the Steer control must change nothing, so the
    // heading goes on turning the same way.
    game.press({640, 300});
    EXPECT_LT(turn(), 0);
    game.release();
    game.press(game.pixelOf("Steer"));
    EXPECT_GT(turn(), 0);
    game.release();

    // From here the very spot that was ignored above must reverse the turn.
    AnalyticsData::totalMatches = 4;
    game.press({640, 300});
    EXPECT_GT(turn(), 0);

    // A release during a stun must not leave the tornado held for good.
    tornado().stunTornado();
    const Vec2 stunnedAt = tornado().object().position();
    game.release();
    // At 2.4 s the stun still holds the tornado in place. From 2.6 s the heading is measured again
    // and must turn the unpressed way, which shows that the release during the stun was not lost.
    game.wait(2.4s);
    EXPECT_EQ(tornado().object().position(), stunnedAt);
    game.wait(0.2s);
    EXPECT_LT(turn(), 0);
}

TEST_F(Tornado, PickupsAndHitsCarryTheirSurplusIntoTheNextStrength) {
    startBattle(game);
    // A strength spans 100 health. 90 + 30 = 120 lifts 4 to 5 and carries 20; at 7 the 20 is kept
    // but the strength stays. A hit of 50 on 30 falls 20 short, so 5 drops to 4 with 100 - 20 =
    // 80. Strength 3 is the floor and comes with full health, so 4 ends at 3 with 100, not 80.
    const struct {
        int strength;
        float health, change;
        int newStrength;
        float newHealth;
    } cases[] = {{4, 90, 30, 5, 20},   {6, 90, 30, 7, 20},   {7, 90, 30, 7, 20}, {5, 30, -50, 4, 80},
                 {3, 30, -50, 3, 100}, {4, 30, -50, 3, 100}, {6, 80, -50, 6, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " " << c.health << " " << c.change);
        tornado().tornadoStrength = c.strength;
        tornado().tornadoCurrentHealth = c.health;
        // A gain goes in as a pickup, while a loss goes through changeStrengthByValue(), which
        // takes it as a positive number.
        c.change > 0 ? tornado().addObject(BuildingType::BT1, c.change, {}, true)
                     : tornado().changeStrengthByValue(-c.change);
        EXPECT_EQ(tornado().TornadoStrength(), c.newStrength);
        EXPECT_EQ(tornado().CurrentTornadoHealth(), c.newHealth);
    }
    // Only the second case climbs from 6 to 7; the third starts at 7 and must not add to the
    // count.
    EXPECT_EQ(AnalyticsData::tornadoMaxPowerCount, 1) << "only growing into full strength counts";

    tornado().changeTornadoStrenghtToMax();
    EXPECT_FLOAT_EQ(tornado().radius, tornado().maxRadius);
    AnalyticsData::totalMatches = 3;
    // Run again so that the radius is worked out with the new match count, which at 3 allows three
    // quarters of the maximum.
    tornado().changeStrength();
    EXPECT_FLOAT_EQ(tornado().radius, 0.75f * tornado().maxRadius);
}

TEST_F(Tornado, TheShoreNeverHoldsItForLong) {
    // No building of the target's kind stands, so nothing ends the attack.
    startBattle(game, {.objective = Json::array({5}), .buildings = 1});
    // offShore counts the frames in a row spent on closed cells and falls to 0 on an open one;
    // longest keeps the worst run.
    int offShore = 0, longest = 0;
    for (int frame = 0; frame < 20'000; ++frame) {
        TimerHandler::Instance().currentTime = 0;
        // The strength steps through 3, 4, 5, 6, 7 and starts over, so in 20,000 frames each one
        // gets four stretches of 1000.
        if (frame % 1000 == 0) tornado().tornadoStrength = 3 + frame / 1000 % 5, tornado().changeStrength();
        // Flipping the press at random moments sends the tornado at the shore from many angles,
        // which a fixed rhythm would not.
        if (Random::integer(0, 20) == 0) {
            tornado().isPressed ? game.release() : game.press({640, 300});
        } else {
            game.frame();
        }
        const ANode* cell = Grid::Instance().NodeFromWorldPointToIsoPoint(tornado().object().position());
        ASSERT_TRUE(cell);
        offShore = cell->CanMoveTornado ? 0 : offShore + 1;
        longest = std::max(longest, offShore);
    }
    EXPECT_GT(longest, 8) << "the walk never tested the way back";
    EXPECT_LE(longest, 25);
}

// Sent out through the tip of a cell on the shore, it must find its way back, however narrow the tip.
TEST_F(Tornado, ItComesBackFromTheTipOfEveryCellOnTheShore) {
    startBattle(game, {.objective = Json::array({5}), .buildings = 1});
    Grid& grid = Grid::Instance();
    // A point outside the grid has no cell and counts as closed.
    const auto isOpen = [&grid](Vec2 point) {
        const ANode* cell = grid.NodeFromWorldPointToIsoPoint(point);
        return cell && cell->CanMoveTornado;
    };
    int tips = 0;
    // The outermost rows and columns are left out, so that all four diagonal neighbours of a cell
    // exist.
    for (int row = 1; row + 1 < Grid::gridSizeX; ++row) {
        for (int col = 1; col + 1 < Grid::gridSizeY; ++col) {
            const ANode& cell = *grid.GetNode(row, col);
            if (!cell.CanMoveTornado) continue;
            for (const auto& [down, across] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const ANode& beyond = *grid.GetNode(row + down, col + across);
                if (beyond.CanMoveTornado) continue;
                // Just inside the corner that points at the cell beyond, heading for it.
                const Vec2 out = beyond.position - cell.position;
                // Along out, the centres lie at 0 and 1 and the shared corner at 0.5, so 0.48 is
                // still within the open cell.
                tornado().object().setPosition(cell.position + 0.48f * out);
                // The heading is an angle on the flat ground, while positions are squeezed in
                // height, so y is stretched back before the angle is taken.
                tornado()._angle = std::atan2(out.y / TornadoMover::Foreshortening, out.x);
                ++tips;
                int offShore = 0, longest = 0;
                for (int frame = 0; frame < 60; ++frame) {
                    TimerHandler::Instance().currentTime = 0;
                    game.frame();
                    offShore = isOpen(tornado().object().position()) ? 0 : offShore + 1;
                    longest = std::max(longest, offShore);
                }
                ASSERT_LE(longest, 25) << "held beyond the tip of " << row << "," << col << " for " << longest;
            }
        }
    }
    // On a map without such tips the loops would pass without testing anything.
    EXPECT_GT(tips, 20);
}

TEST_F(Tornado, DefencesPlainlyCostItTime) {
    constexpr int Battles = 5;
    startBattle(game);
    const auto secondsToWin = [this](bool defended) {
        float total = 0;
        for (int battle = 0; battle < Battles; ++battle) {
            // With more buildings of each kind left, a win does not end the attack.
            startNextBattle(game, {.objective = Json::array({1, 3, 5}), .buildings = 15, .defended = defended});
            // Power-ups would shorten some battles by chance and blur the comparison.
            PowerUpGenereator::Instance().stopPOwerUpRutine();
            Pilot pilot(game);
            while (!ObjectiveHandler::isObjectiveCompleted() && TimerHandler::getRemainingTime() > 1) pilot.hunt();
            pilot.letGo();
            // A battle that is not won still adds nearly its whole time, as the loop stops with
            // one second left.
            total += TimerHandler::Instance().currentTime;
        }
        return total / Battles;
    };
    const float open = secondsToWin(false), defended = secondsToWin(true);
    // If the open battles take 40 s on average, the defended ones must take more than 48 s.
    EXPECT_GT(defended, open * 1.2f);
}

TEST_F(Tornado, PathsComeWholeAndInTheOrderOfTheirRequests) {
    startBattle(game);
    // One winding lane: every other row is closed but for a gap at alternate ends.
    Grid& grid = Grid::Instance();
    for (int row = 0; row < 90; ++row) {
        for (int col = 0; col < 90; ++col) {
            // Rows 0 to 12 hold the lane. Even rows are open throughout; rows 1, 5 and 9 open only
            // at column 89, rows 3, 7 and 11 only at column 0.
            grid.GetNode(row, col)->CanMoveTornado = row < 13 && (row % 2 == 0 || col == (row % 4 == 1 ? 89 : 0));
        }
    }
    // An open cell with closed ones all round: a path to it must fail because no way leads there,
    // not because the goal itself is closed.
    grid.GetNode(50, 50)->CanMoveTornado = true;
    const Vec2 start = grid.GetNode(0, 0)->position;
    std::vector<int> lengths;
    const auto note = [&lengths](ANode*, ANode* target, const PathRequestManager::Path& path, bool success) {
        lengths.push_back(success ? static_cast<int>(path.size()) : -1);
        EXPECT_TRUE(path.empty() || path.back() == target);
    };
    for (const Vec2 end : {grid.GetNode(12, 0)->position, start, grid.GetNode(50, 50)->position, Vec2(0, -50)}) {
        PathRequestManager::RequestPath(start, end, note);
    }
    auto& unit = Object::create("Walker").add<Unit>();
    unit.object().setPosition(start);
    unit.target = Object::create("Goal");
    unit.target->setPosition(grid.GetNode(0, 3)->position);
    // The answers arrive through note while the game runs, so lengths is compared only after this
    // wait.
    game.wait(0.2s);
    // Each of the six crossings takes 89 steps along a row and 2 down, 91 in all, which gives 546
    // nodes without the start. A path from the start to itself succeeds with 0 nodes, and a
    // failure is noted as -1.
    EXPECT_EQ(lengths, (std::vector{6 * 91, 0, -1, -1}));
    // The unit asks for its own path, to column 3 of the open first row: three nodes, again
    // without the start.
    EXPECT_EQ(unit.path.size(), 3u);
}

}  // namespace
}  // namespace support
