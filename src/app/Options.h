#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zephrun {

/// What the command line says.
struct Options {
    /// Empty for the user's data home.
    std::string dataFolder;
    /// Empty to run a server inside the game.
    std::string settingsFile;
    /// An invite link.
    std::string link;
    /// Makes the game's and its own server's random choices repeatable.
    std::optional<uint64_t> seed;

    /// Adds the options that the game and the test driver share.
    void declare(CLI::App& app);
};

/// Parses the command line. Gives the exit status when the program must not go on, having said why.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace zephrun
