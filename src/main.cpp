/*
 * Parses the command line, builds the game and its window, and runs the window until it ends; an
 * exception on the way is printed and gives exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "platform/audio/Audio.h"
#include "platform/data/Log.h"
#include "platform/device/Window.h"

using namespace platform;

int main(int argc, char** argv) {
    zephrun::Options options;
    bool fullscreen = false;
    CLI::App app("Build a village, and send a tornado into everybody else's.", "zephrun");
    options.declare(app);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    if (const auto status = zephrun::parseCommandLine(app, argc, argv)) return *status;

    try {
        const zephrun::Game game(options);
        Window window("Zephrun", fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
        if (const Sprite icon = sprite("ui/app-icon")) window.setIcon(*icon);
        // A missing device is only logged, since sounds keep time without one.
        if (!Audio::openDevice()) Log::info("No sound device: the game is silent");
        window.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zephrun: {}\n", error.what());
        return 1;
    }
    // The window and the game were destroyed at the end of the try block, the window first, so the
    // sound device outlasts both.
    Audio::close();
}
