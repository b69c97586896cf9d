#include <fmt/core.h>

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/draw/Screen.h"
#include "platform/scene/App.h"
#include "support/TempFolder.h"
#include "support/game/Village.h"

using namespace support;

namespace {

/// SIGTERM ends the input, so that the game leaves as it does at the end of input: by the quit road.
void endInputOnTerminate() {
    struct sigaction action {};
    action.sa_handler = [](int) { close(STDIN_FILENO); };
    // Without SA_RESTART, a read that waits for a command gives up at once.
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    endInputOnTerminate();
    Options options{.seed = 1};
    std::pair<int, int> size{1280, 720};
    std::string fixture;
    CLI::App app("The game without a window: a command a line in, a line of JSON out.", "zephrun-drive");
    options.declare(app);
    app.add_option("--seed", options.seed, "Chooses the run's random numbers");
    app.add_option("--size", size, "The window's width and height")->check(CLI::Range(200, 4096));
    app.add_option("--fixture", fixture, "Starts in a new player's village, as support/game/Village.h describes it")
        ->type_name("JSON");
    if (const auto status = parseCommandLine(app, argc, argv)) return *status;

    try {
        // Never the player's own village, unless asked to.
        const TempFolder scratch;
        if (options.dataFolder.empty()) options.dataFolder = scratch.path();
        Screen::resize(Vec2(size.first, size.second));
        Driver driver(options);
        if (!fixture.empty()) {
            const auto json = Json::parse(fixture);
            if (!json) throw std::runtime_error("the fixture is no valid JSON");
            reachVillage(driver, Fixture::fromJson(*json));
        }
        for (std::string line; !App::hasQuit() && std::getline(std::cin, line);) {
            if (!line.empty()) std::cout << driver.execute(line).dump() << std::endl;
        }
        driver.quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zephrun-drive: {}\n", error.what());
        return 1;
    }
}
