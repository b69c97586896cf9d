#pragma once

#include "scenes/map/MapScene.h"

/// The parts of buildMainScreen.
namespace zephrun {

class CoinAdder;

/// The player's card, the three counters and the menu button.
void buildTopBar(Object& hud, UIHandler& ui, CoinAdder& rewards);
/// The opponent's card with its refresh, the bet and the attack button.
void buildAttackCorner(Object& hud, UIHandler& ui);
void buildTopMenu(const MapScene& scene);
void buildBuildMenu(const MapScene& scene);

}  // namespace zephrun
