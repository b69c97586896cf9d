#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "core/base/Runtime.h"

namespace platform {
class Window;
}

namespace support {

using namespace zephrun;

/// The real game (scenes, server, HTTP) on a simulated clock and without a window, worked through a player's input.
/// One for each process. Whatever cannot be done throws, and so does a frame in which the game reports a fault.
/// Points are pixels of the window from its top left.
class Driver {
public:
    explicit Driver(const Options& options);
    ~Driver();

    /// One line of the driver's protocol; gives its answer.
    Json execute(const std::string& line);

    /// Called at the end of every frame, but for those that it runs itself.
    std::function<void()> afterFrame;

    void frame();
    void wait(Seconds time);
    /// Runs frames until the condition holds; `what` names it in the error when the time runs out.
    void waitUntil(const std::string& what, const std::function<bool()>& condition, Seconds limit = 30s);
    /// Until a tap would reach the control, and it has stopped moving.
    void waitFor(const std::string& control, Seconds limit = 30s);

    Json look();
    bool canTap(const std::string& control);
    /// Whether a visible text contains these words.
    bool shows(const std::string& words);

    void tap(const std::string& control);
    void tap(Vec2 pixel);
    /// waitFor, then tap.
    void tapWhenReady(const std::string& control, Seconds limit = 30s);
    Vec2 pixelOf(const std::string& control);
    /// Where a point of the map shows.
    Vec2 pixelOfWorld(Vec2 point);
    /// Each of these runs one frame.
    void press(Vec2 pixel);
    void move(Vec2 pixel);
    void release();
    void wheel(float notches);
    void back();
    void type(const std::string& text);

    void away(Seconds time);
    void shot(const std::string& file);
    /// The window's close button; runs until the game has ended.
    void quit();

private:
    std::unique_ptr<Game> game_;
    std::unique_ptr<Window> window_;
    int faultsSeen_ = 0;
};

/// The game's own part of `look`: state, page, tutorialStep, userId, level, coins, energies, giftBoxes, stars,
/// defences, placedDefences and matches.
void describeGame(Json& answer);
/// The answer to `map`: the kind, cell and look of every building and defence on the map, and whether it is mirrored.
Json describeMap();

}  // namespace support
