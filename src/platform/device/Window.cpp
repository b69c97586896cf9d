/*
 * Opens the window through SDL and drives the game from it. Each turn of the loop handles events,
 * measures the window, runs the steps that the clock says are due, then draws and presents. Steps
 * come at a fixed 60 a second, however often a picture is shown. The event handlers and the loop
 * share the state in Parts: a minimised window gets neither steps nor pictures, unless the game is
 * closing, when steps go on.
 */
#include "platform/device/Window.h"

#include <SDL_image.h>

#include <thread>

#include "platform/audio/Audio.h"
#include "platform/data/Log.h"
#include "platform/device/SdlGpu.h"
#include "platform/device/SdlInput.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Screen.h"
#include "platform/net/Http.h"
#include "platform/scene/App.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/InputField.h"

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr std::chrono::nanoseconds FrameTime(1'000'000'000 / 60);
// Four steps are about 67 ms of game time, the most that one turn of the loop makes up.
constexpr int MostFramesCaughtUp = 4;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The surface borrows the bitmap's pixels, so the bitmap must outlive it.
Surface surfaceOf(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.get(), bitmap.width, bitmap.height, 32, 4 * bitmap.width,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Logs each new scene once it shows, and the frame rate now and then, for whoever asks for the debug lines.
class RateMeter {
public:
    void frameDrawn(Steady::duration work) {
        if (scene_ != Scenes::current()) Log::debug("Showing {}", scene_ = Scenes::current());
        ++frames_;
        work_ += work;
        const Seconds span = Steady::now() - since_;
        if (span < 5s) return;
        // With 300 frames in 5 s and 0.6 s of work this logs 60.0 frames and 2.0 ms.
        Log::debug("{:.1f} frames a second, {:.1f} ms each", frames_ / span.count(), 1000 * work_.count() / frames_);
        since_ = Steady::now();
        work_ = {};
        frames_ = 0;
    }

private:
    Steady::time_point since_ = Steady::now();
    std::string scene_;
    Seconds work_{};
    float frames_ = 0;
};

class Video {
public:
    explicit Video(bool offscreen) {
        // Otherwise SDL would add mouse events to each touch, and one tap would be posted twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as input.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // With a window, SDL turns an interrupt signal into SDL_QUIT, so the game can close in
        // order. Offscreen, the signal keeps its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // Left to itself, SDL would rather run unseen than fail.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen,dummy" : "x11,wayland",
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        // SDL_VIDEODRIVER outranks a hint of normal priority, so a driver named there may do
        // without either display variable.
        if (!offscreen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("there is no display to open a window on");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
        // The result is not needed: without this part the game runs on, and rumblingController
        // returns null.
        if (!offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
};

SDL_Window* openWindow(const std::string& title, Window::Mode mode) {
    // Screen must have a size before the window opens. It is used here as points; measure later
    // replaces it with the real size in pixels.
    const glm::ivec2 size = Screen::pixels();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) fail("cannot open a window");
    if (mode != Window::Mode::Offscreen) SDL_SetWindowMinimumSize(window, 640, 360);
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window, Window::Mode mode) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, mode == Window::Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) fail("cannot draw in the window");
    return renderer;
}

}  // namespace

struct Window::Parts {
    Parts(const std::string& title, Mode mode)
        : video(mode == Mode::Offscreen),
          window(openWindow(title, mode), SDL_DestroyWindow),
          sdlRenderer(openRenderer(window.get(), mode), SDL_DestroyRenderer),
          gpu(sdlRenderer.get()),
          renderer(gpu) {}

    void measure() {
        glm::ivec2 pixels, points;
        SDL_GetRendererOutputSize(sdlRenderer.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        // A window of 1280 points and 2560 pixels gives 2. The lower bound of 1 keeps a size of 0
        // from dividing by zero.
        pixelsPerPoint = Vec2(pixels) / glm::max(Vec2(points), Vec2(1));
        Screen::resize(pixels);
    }

    void setMinimised(bool now) {
        // Called for each window event, so sound and app are told only when the state changes.
        if (std::exchange(minimised, now) == now) return;
        Audio::setSuspended(now);
        App::setPaused(now);
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            closing = true;
            App::requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Reads the state from the window, not from the kind of event, so each window event
            // brings it up to date.
            setMinimised(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            const bool fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            postSdlInput(event, pixelsPerPoint);
        }
    }

    void handleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        const bool typing = InputField::focused() != nullptr;
        // SDL sends typed text only while text input is on, so it follows the focused field and is
        // switched only when the two differ.
        if (typing != static_cast<bool>(SDL_IsTextInputActive())) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
    }

    void draw() {
        guarded(typeid(Renderer), [this] { renderer.draw(); });
    }

    // Members are built in this order and destroyed in reverse. SDL must start before the window
    // and quit after it, and gpu must go before the SDL renderer it draws with.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdlRenderer;
    SdlGpu gpu;
    Renderer renderer;
    Vec2 pixelsPerPoint{1};
    bool minimised = false;
    /// Saying goodbye to the server takes frames, also in the background.
    bool closing = false;
};

Window::Window(const std::string& title, Mode mode) : parts_(std::make_unique<Parts>(title, mode)) {}

Window::~Window() = default;

void Window::setIcon(const Picture& picture) {
    // SDL copies the icon, so both surface and bitmap may go at once.
    if (const Bitmap icon = picture.load()) SDL_SetWindowIcon(parts_->window.get(), surfaceOf(icon).get());
}

void Window::run() {
    // A display at 60 Hz wakes us a little early or late; neither should cost or double a frame.
    constexpr auto Slack = 3ms;
    RateMeter meter;
    for (auto due = Steady::now(); !App::hasQuit();) {
        parts_->handleEvents();
        if (parts_->minimised && !parts_->closing) {
            Http::poll();
            std::this_thread::sleep_for(100ms);
            // Moves the clock along, so that the time spent minimised is not caught up in a burst
            // of steps.
            due = Steady::now();
            continue;
        }
        parts_->measure();
        // Runs 3 ms ahead of the real time, so a wake-up 2 ms early still finds its step due.
        const auto now = Steady::now() + Slack;
        // If due lies 43 ms behind, three steps run and leave it 7 ms ahead.
        for (int frames = 0; due <= now && frames < MostFramesCaughtUp && !App::hasQuit(); ++frames, due += FrameTime)
            App::step();
        // Drops what the limit left over: after a stall of 500 ms, four steps run and at most one
        // frame stays owed.
        due = std::max(due, now - FrameTime);
        if (!parts_->minimised) {
            parts_->draw();
            SDL_RenderPresent(parts_->sdlRenderer.get());
            // The slack is already in now, so it is added here too and cancels out. The time
            // covers steps, drawing and any wait for the display.
            meter.frameDrawn(Steady::now() + Slack - now);
        }
        // Wakes when now will just reach due; a time already past returns at once.
        std::this_thread::sleep_until(due - Slack);
    }
}

bool Window::screenshot(const std::string& path) {
    // Draws afresh without presenting, since SDL does not promise to keep the picture once it has
    // been presented.
    parts_->draw();
    const glm::ivec2 size = Screen::pixels();
    const Bitmap frame(size.x, size.y);
    SDL_RenderSetClipRect(parts_->sdlRenderer.get(), nullptr);
    return SDL_RenderReadPixels(parts_->sdlRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.get(),
                                4 * size.x) == 0 &&
           IMG_SavePNG(surfaceOf(frame).get(), path.c_str()) == 0;
}

}  // namespace platform
