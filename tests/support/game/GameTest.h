#pragma once

#include <gtest/gtest.h>

#include "platform/storage/Folders.h"
#include "support/TempFolder.h"
#include "support/game/Driver.h"

namespace support {

/// A test with the whole game in its own process and data folder, at its first launch.
class GameTest : public testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Driver> firstLaunch = std::make_unique<Driver>(Options{.dataFolder = folder.path(), .seed = 1});
    Driver& game = *firstLaunch;

    /// Closes the game as a player would, after which only a DriverProcess can go on in the folder.
    void closeGame() {
        game.quit();
        firstLaunch.reset();
        // A process holds the lock of its folder until it opens another.
        DataFolder::open(folder.path() + "/closed");
    }
};

}  // namespace support
