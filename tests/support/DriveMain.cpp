#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/draw/Screen.h"
#include "platform/scene/App.h"
#include "support/TempFolder.h"
#include "support/game/Village.h"

using namespace support;

int main(int argc, char** argv) {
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
