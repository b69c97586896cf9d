/*
 * Sends finger events straight to the input queue to test panning, lifting and pinching with one
 * or two fingers. What a touch means depends on time and company: a finger that moves at once
 * pans, one that rests lifts a building, and a second finger turns both into a zoom.
 */
#include "VillageTest.h"
#include "platform/draw/Screen.h"
#include "platform/input/Input.h"

using namespace support;
using enum InputEvent::Kind;

namespace {

class Fingers : public VillageTest {
protected:
    Fingers() { reachVillage(game); }

    static const MapPiece& house() { return *engine().mapObjects.at(0); }

    void touch(int finger, InputEvent::Kind kind, Vec2 pixel) {
        Input::post({.kind = kind, .position = Screen::fromPixel(pixel), .finger = finger});
        // One frame per event, so that the game sees each position separately instead of several
        // at once.
        game.frame();
    }

    /// Too slowly for a flick.
    void slide(int finger, Vec2 from, Vec2 to) {
        constexpr int Frames = 30;
        for (int i = 1; i <= Frames; ++i) touch(finger, Move, glm::mix(from, to, static_cast<float>(i) / Frames));
    }
};

TEST_F(Fingers, OnePansTheMapEvenFromABuilding) {
    // About 219 pixels in 30 steps, some 7 a frame. The building must end under the finger, so the
    // map has moved exactly as far.
    const Vec2 from = pixelOf(house().Node()->Id()), to = from + Vec2(-200, 90);
    touch(0, Press, from);
    slide(0, from, to);
    game.wait(1s);
    touch(0, Release, to);
    game.wait(1s);
    EXPECT_LT(glm::distance(pixelOf(house().Node()->Id()), to), 2);
    EXPECT_FALSE(GameEngine::isInEditMode());
}

TEST_F(Fingers, OneThatRestsLiftsABuildingAndCarriesIt) {
    const Cell spot = freeSpot(4);
    touch(0, Press, pixelOf(house().Node()->Id()));
    game.wait(0.6s);
    // The camera follows, so the spot moves on the screen.
    for (int frame = 0; frame < 60; ++frame) touch(0, Move, pixelOf(spot));
    touch(0, Release, pixelOf(spot));
    game.waitFor("Confirm");
    // A second finger taps here, so the buttons must not answer to finger 0 alone.
    for (const auto kind : {Press, Release}) touch(1, kind, game.pixelOf("Confirm"));

    const Postion& record = *PlayerProfile::getInstace().Postions().at(0);
    EXPECT_EQ((Cell{record.row, record.col}), spot);
    EXPECT_FALSE(GameEngine::isInEditMode());
}

TEST_F(Fingers, TwoZoomBothWaysAndLiftNothing) {
    const Vec2 still = pixelOf(house().Node()->Id());
    const auto apart = [still](float pixels) { return still + Vec2(pixels, 0); };
    touch(0, Press, still);
    touch(1, Press, apart(200));
    slide(1, apart(200), apart(300));
    // The size changes by 0.03 per pixel of distance: 100 pixels take it from 10 to 7. Another 300
    // would give -2 and stop at 4, and 200 back give 10, as the excess is not stored.
    EXPECT_NEAR(camera().orthographicSize, 7, 0.01);
    slide(1, apart(300), apart(600));
    EXPECT_EQ(camera().orthographicSize, 4);
    slide(1, apart(600), apart(400));
    EXPECT_NEAR(camera().orthographicSize, 10, 0.01);

    touch(1, Release, apart(400));
    // The first finger still rests on the building, longer than a lift takes, but it belonged to a
    // pinch and must not pick anything up.
    game.wait(1s);
    EXPECT_FALSE(GameEngine::isInEditMode());
}

}  // namespace
