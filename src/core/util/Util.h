#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Small operations that the whole game uses.
class Util {
public:
    static std::string makeColorText(std::string_view text, std::string_view color);

    /// Ends the game.
    static void Quit();
};

}  // namespace zephrun
