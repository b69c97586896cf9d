#pragma once

#include <string>

#include "sdk/Settings.h"

namespace zephrun {

struct InstallRefferer {
    /// Where this copy of the game came from; may be empty.
    static std::string getInstallRefferer() { return Settings::current().installReferrer; }
};

}  // namespace zephrun
