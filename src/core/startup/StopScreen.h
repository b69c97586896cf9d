#pragma once

#include "core/base/Runtime.h"

/// What the screens that stop the game at start-up have in common.
namespace zephrun::StopScreen {

void show(Component& screen, Object& childMenu);
/// Shrinks the popup and ends the game.
void closeAndQuit(Component& screen, Object& childMenu);

}  // namespace zephrun::StopScreen
