#pragma once

#include <memory>

#include "app/Options.h"

namespace zephrun {

namespace server {
class Server;
}

/// The game wired together: data folder, server, services and scenes. Whoever holds it runs the frames.
class Game {
public:
    /// Throws with a line for the player when the game cannot start.
    explicit Game(const Options& options);
    ~Game();

private:
    std::unique_ptr<server::Server> server_;
};

}  // namespace zephrun
