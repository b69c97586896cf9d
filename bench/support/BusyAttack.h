#pragma once

#include "support/TempFolder.h"
#include "support/game/Driver.h"

namespace bench {

/// The game in its busiest attack: 25 buildings, every defence at its limit, full strength and lightning.
struct BusyAttack {
    BusyAttack();

    /// One frame of random steering.
    void frame();

    support::TempFolder folder;
    support::Driver game{{.dataFolder = folder.path(), .seed = 1}};
    bool held = false;
};

}  // namespace bench
