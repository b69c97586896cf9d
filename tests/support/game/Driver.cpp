/*
 * Runs the whole game inside the calling process, one simulated frame at a time. Input methods
 * post an event and run a frame so that the game takes it in, the waits repeat frame() until a
 * count or a condition is met, and look() reads back the interface and the game's state. The
 * simulated clock moves on in frame() and away(), and its last value stays in the data folder for
 * the next run.
 */
#include "support/game/Driver.h"

#include <fmt/core.h>

#include "platform/data/Clock.h"
#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/device/Window.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Screen.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/scene/App.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Control.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"

namespace support {

namespace {

/// A new data folder starts at a fixed moment, and a later run goes on from where the last one stood.
constexpr int64_t FirstMoment = 1'800'000'000'000;
constexpr const char* ClockFile = "driver-clock";

// A later entry replaces an earlier one, so among reachable controls of the same name the last in
// the list wins.
std::optional<Vec2> pointOf(const std::string& name) {
    std::optional<Vec2> topmost;
    for (const auto& [control, point] : Interface::reachableControls()) {
        if (control->object().name == name) topmost = point;
    }
    return topmost;
}

// Rounds to the nearest whole frame, so a time below half a frame gives none.
int framesIn(Seconds time) {
    return saturate<int>(std::round(time.count() / Time::FrameSeconds));
}

}  // namespace

Driver::Driver(const Options& options) {
    // Another server keeps real time, so a game on it starts from there.
    const auto kept = parseNumber(readFile(options.dataFolder + "/" + ClockFile).value_or(""));
    // A kept moment wins over both defaults, with or without a settings file.
    Clock::simulate(kept.value_or(options.settingsFile.empty() ? FirstMoment : Clock::nowMillis()));
    // The clock and lockstep are set before the Game is made, so that its construction already
    // runs under them.
    Http::setLockstep(true);
    game_ = std::make_unique<Game>(options);
    frame();
}

// The body runs before the members are destroyed, so the game still exists while the moment is
// written.
Driver::~Driver() {
    writeFile(DataFolder::path(ClockFile), std::to_string(Clock::nowMillis()));
}

void Driver::frame() {
    // Once the game has quit, a frame does nothing and the clock stands still.
    if (App::hasQuit()) return;
    Clock::advance(1.0 / 60);
    App::step();
    // The exchange stores the new count and yields the old one, so a fault throws in the frame
    // that brought it and not again in later frames.
    if (std::exchange(faultsSeen_, Log::faultCount()) != Log::faultCount()) {
        throw std::runtime_error("the game reported a fault; see its log");
    }
    // The callback is taken out while it runs, which keeps the frames that it runs itself from
    // calling it again. If it throws, it is not put back.
    if (auto call = std::exchange(afterFrame, {})) {
        call();
        afterFrame = std::move(call);
    }
}

void Driver::wait(Seconds time) {
    for (int left = framesIn(time); left > 0 && !App::hasQuit(); --left) frame();
}

void Driver::waitUntil(const std::string& what, const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left == 0) throw std::runtime_error(fmt::format("waited in vain for {}: {}", what, look().dump()));
        frame();
    }
}

void Driver::waitFor(const std::string& control, Seconds limit) {
    constexpr int CalmFrames = 4;
    constexpr float Calm = 1.5f;
    std::optional<Vec2> last;
    int calm = 0;
    const auto stands = [&] {
        const auto point = pointOf(control);
        // Four comparisons in a row must find the control less than 1.5 from its last place, which
        // takes five sightings. A larger step or an absent control starts the count again. The
        // lambda relies on waitUntil calling it once per frame.
        calm = point && last && glm::distance(*point, *last) < Calm ? calm + 1 : 0;
        last = point;
        return calm >= CalmFrames;
    };
    waitUntil("the control " + control, stands, limit);
}

Json Driver::look() {
    Json answer = Json::object({{"scene", Scenes::current()}});
    describeGame(answer);
    Json texts = Json::array();
    for (const Text* text : Interface::visibleTexts()) texts.push(text->plainText());
    Json controls = Json::array();
    for (const auto& [control, point] : Interface::reachableControls()) {
        // Given in window pixels, the unit that tap and press take, so a caller can send the
        // numbers straight back.
        const Vec2 pixel = glm::round(Screen::toPixel(point));
        controls.push(Json::object({{"name", control->object().name}, {"x", pixel.x}, {"y", pixel.y}}));
    }
    return answer.set("texts", texts).set("controls", controls);
}

bool Driver::canTap(const std::string& control) {
    return pointOf(control).has_value();
}

bool Driver::shows(const std::string& words) {
    return std::ranges::any_of(Interface::visibleTexts(), [&words](const Text* text) {
        return text->plainText().find(words) != std::string::npos;
    });
}

void Driver::tap(const std::string& control) {
    tap(pixelOf(control));
}

void Driver::tap(Vec2 pixel) {
    // A tap takes two frames, one with the pointer down and one with it up.
    press(pixel);
    release();
}

void Driver::tapWhenReady(const std::string& control, Seconds limit) {
    waitFor(control, limit);
    tap(control);
}

Vec2 Driver::pixelOf(const std::string& control) {
    const auto point = pointOf(control);
    if (!point) throw std::runtime_error("the control " + control + " is absent or covered");
    return Screen::toPixel(*point);
}

Vec2 Driver::pixelOfWorld(Vec2 point) {
    return Screen::toPixel(Ref(Camera::main())->worldToScreen(point));
}

void Driver::press(Vec2 pixel) {
    Input::post({.kind = InputEvent::Kind::Press, .position = Screen::fromPixel(pixel)});
    frame();
}

void Driver::move(Vec2 pixel) {
    Input::post({.kind = InputEvent::Kind::Move, .position = Screen::fromPixel(pixel)});
    frame();
}

void Driver::release() {
    Input::post({.kind = InputEvent::Kind::Release, .position = Input::pointer()});
    frame();
}

void Driver::wheel(float notches) {
    Input::post({.kind = InputEvent::Kind::Wheel, .notches = notches});
    frame();
}

void Driver::back() {
    Input::post({.kind = InputEvent::Kind::Key, .key = Key::Back});
    frame();
}

void Driver::type(const std::string& text) {
    Input::post({.kind = InputEvent::Kind::Text, .text = text});
    frame();
}

void Driver::away(Seconds time) {
    // No frames run during the absence: the clock jumps in one step while the app is paused, and a
    // single frame follows the return.
    App::setPaused(true);
    Http::poll();
    Clock::advance(time.count());
    App::setPaused(false);
    frame();
}

void Driver::shot(const std::string& file) {
    // The offscreen window is made for the first shot and then kept; a run without shots has none.
    if (!window_) window_ = std::make_unique<Window>("Zephrun", Window::Mode::Offscreen);
    if (!window_->screenshot(file)) throw std::runtime_error("cannot write " + file);
}

void Driver::quit() {
    if (App::hasQuit()) return;
    App::requestQuit();
    waitUntil("the game to end", App::hasQuit);
}

}  // namespace support
