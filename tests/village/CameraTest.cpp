/*
 * Drives the village camera with presses, moves and wheel turns, and checks where world points end
 * up on the screen. The village is set up without buildings, so a drag starts on bare map unless a
 * test aims at a button. Speed matters: the same swipe helper gives a plain drag or a flick,
 * depending on the number of steps.
 */
#include "VillageTest.h"
#include "platform/draw/Screen.h"
#include "village/ambient/waterSplashController.h"
#include "village/levels/LoadAllAssets.h"

using namespace support;

namespace {

class VillageCamera : public VillageTest {
protected:
    VillageCamera() { reachVillage(game, {.buildings = 0}); }

    static Vec2 position() { return camera().object().position(); }

    // Moves in equal steps and releases at the last one, so fewer steps mean a faster finger. The
    // first test covers 253 pixels in 30 steps, about 8 each, and then 240 in 8 steps, 30 each.
    void swipe(Vec2 from, Vec2 to, int frames) {
        game.press(from);
        for (int i = 1; i <= frames; ++i) game.move(glm::mix(from, to, static_cast<float>(i) / frames));
        game.release();
    }
};

TEST_F(VillageCamera, TheMapSticksToASlowDragAndGlidesOnAfterAFlick) {
    const Vec2 held = position();
    swipe({640, 360}, {400, 280}, 30);
    game.wait(1s);
    EXPECT_LT(glm::distance(game.pixelOfWorld(held), Vec2(400, 280)), 2);

    swipe({400, 300}, {640, 300}, 8);
    const Vec2 released = position();
    game.wait(1.1s);
    const Vec2 rested = position();
    EXPECT_LT(rested.x, released.x - 4);
    game.wait(0.5s);
    EXPECT_EQ(position(), rested);

    swipe(game.pixelOf("Build"), {640, 360}, 30);
    EXPECT_EQ(position(), rested) << "a drag that begins on a button is no pan";
}

TEST_F(VillageCamera, TheWheelZoomsBothWaysAroundThePointer) {
    // The aim lies off the centre, since a zoom around the middle of the view would pass unnoticed
    // at the centre itself.
    const Vec2 aim = position() + Vec2(6, 2), pixel = game.pixelOfWorld(aim);
    game.move(pixel);
    // One notch changes the size by 1 within the limits 4 and 12: 20 notches from 8 stop at 4,
    // three back give 7, and 20 more stop at 12.
    for (const auto& [notches, size] : {std::pair{2.0f, 8.0f}, {20, 4}, {-3, 7}, {-20, 12}}) {
        game.wheel(notches);
        game.wait(1s);
        EXPECT_NEAR(camera().orthographicSize, size, 0.01);
        EXPECT_LT(glm::distance(game.pixelOfWorld(aim), pixel), 1);
    }
}

TEST_F(VillageCamera, TheViewRestsInsideTheBoundsInAnyWindow) {
    // The small margin absorbs float rounding at the edges.
    const Rect bounds = LoadAllAssets::Instance().CurrenAssetData()->cameraBounds.grown(Vec2(0.001f));
    for (const float width : {960.0f, 1680.0f, 4000.0f}) {
        Screen::resize({width, 720});
        game.move({480, 300});
        game.wheel(-20);
        for (const Vec2 way : {Vec2(9000, 9000), Vec2(-9000, -9000)}) {
            swipe({480, 300}, way, 5);
            game.wait(1.2s);
            const Rect view = camera().view();
            EXPECT_TRUE(bounds.contains(view.min) && bounds.contains(view.max)) << width;
            game.frame();
            // An exact comparison: a view that rests at the bounds must not creep or tremble from
            // one frame to the next.
            EXPECT_EQ(camera().view(), view) << width;
        }
    }
}

TEST_F(VillageCamera, OnlyTheSeaSplashes) {
    game.tap(Vec2(640, 300));
    game.frame();
    EXPECT_FALSE(findComponent<waterSplashController>());
    swipe({640, 300}, {9000, 9000}, 30);
    game.tap(Vec2(300, 250));
    game.frame();
    EXPECT_TRUE(findComponent<waterSplashController>());
    game.wait(2.1s);
    EXPECT_FALSE(findComponent<waterSplashController>());
}

}  // namespace
