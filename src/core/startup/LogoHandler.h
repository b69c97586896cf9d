#pragma once

#include "core/startup/LoadingGame.h"

namespace zephrun {

/// Starts the loading when the logo's animation ends.
class LogoHandler : public Component {
public:
    void logoAnimComleted() { LoadingGame::Instance().CustomStart(); }
};

}  // namespace zephrun
