/*
 * Binds command line options to the fields of Options, and turns the parser's exceptions into an
 * exit status: 2 for a mistake, nothing when the program may go on.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace zephrun {

void Options::declare(CLI::App& app) {
    app.add_option("--data-dir", dataFolder, "Where this player's files live")->type_name("DIR");
    app.add_option("--settings", settingsFile, "A server's client.json; without it the game runs its own server")
        ->type_name("FILE");
    app.add_option("--link", link, "An invite link from a friend")->type_name("URL");
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first; exit() prints the help.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return 2;
    }
}

}  // namespace zephrun
