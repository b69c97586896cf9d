#pragma once

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/game/Driver.h"

namespace support {

/// A test with the whole game in its own process and data folder, at its first launch.
class GameTest : public testing::Test {
protected:
    TempFolder folder;
    Driver game{{.dataFolder = folder.path(), .seed = 1}};
};

}  // namespace support
