/*
 * Starts the real game and server programs with bad options, files and folders, and expects each
 * to end by itself with one line that names the problem. All cases share one temporary folder: it
 * holds the broken settings, links to the programs, copies without assets, and a data folder
 * occupied by a running game.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/data/Files.h"
#include "support/TempFolder.h"
#include "support/game/DriverProcess.h"

using namespace platform;
using namespace support;

namespace {

TEST(BadInput, EndsInOneClearLineAndAFailingStatus) {
    const TempFolder folder;
    // This file serves twice: as settings that are no JSON, and in file/data as a path where no
    // folder can be made.
    writeFile(folder / "file", "{no settings");
    writeFile(folder / "empty.json", "{}");
    for (const std::string program : {"zephrun", "zephrun-server"}) {
        std::filesystem::create_symlink(programFolder() + "/" + program, folder / program);
        // A link leads back to the real program and its assets. A copy stands alone, which is what
        // the lone- cases need.
        std::filesystem::copy_file(folder / program, folder / ("lone-" + program));
    }
    // Stays alive to the end of the test, so that the "taken" cases find its folder in use.
    DriverProcess firstGame(folder / "taken");
    firstGame.look();

    const struct {
        const char *command, *words;
    } cases[] = {
        {"zephrun --frobnicate", "--frobnicate"},
        {"zephrun --data-dir data --settings absent.json", "cannot read the settings file absent.json"},
        {"zephrun --data-dir data --settings file", "no valid JSON"},
        {"zephrun --data-dir data --settings empty.json", "the settings lack"},
        {"zephrun --data-dir file/data", "cannot write to the data folder file/data"},
        {"lone-zephrun --data-dir data", "assets are missing"},
        {"zephrun --data-dir data", "no display"},
        {"zephrun --data-dir taken", "another game is using"},
        {"zephrun-server --data-dir data --frobnicate", "--frobnicate"},
        {"zephrun-server --data-dir file/data", "cannot write in the data folder file/data"},
        {"lone-zephrun-server --data-dir data", "assets are missing"},
        {"zephrun-server --data-dir taken/server", "another server is using"},
    };
    for (const auto& [command, words] : cases) {
        const std::string line =
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 ./{} >said 2>&1",
                        folder.path(), command);
        const int status = WEXITSTATUS(std::system(line.c_str()));
        const std::string said = readFile(folder / "said").value_or("");
        SCOPED_TRACE(fmt::format("{}: {}", command, said));
        constexpr int TimedOutOrKilled = 124;
        // timeout answers 124 when the time is up, and the codes above stand for a failed start or
        // a death by signal, so just a deliberate exit passes.
        EXPECT_TRUE(status > 0 && status < TimedOutOrKilled) << status;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
        EXPECT_NE(said.find(words), std::string::npos);
    }
}

}  // namespace
