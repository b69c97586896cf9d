#pragma once

#include <functional>

namespace zephrun::sdk {

/// Plays our own few seconds of film over the whole screen. The player may close it before the countdown ends.
void playTrailer(std::function<void(bool watched)> closed);

}  // namespace zephrun::sdk
