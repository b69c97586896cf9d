#pragma once

#include "core/base/Runtime.h"

/// The scene of the village and the attack.
namespace zephrun {

class GameEngine;
class UIHandler;
enum class PAGE;

/// What the builders of the scene's parts share. No component is created before all of them have run.
struct MapScene {
    GameEngine& engine;
    UIHandler& ui;
    /// The screen canvas of the village's and the attack's HUD.
    Object& hud;
    /// The screen canvas of the pages, whose first child is their dark backdrop.
    Object& pages;

    /// A hidden object over the whole screen, named like the page and known to the main screen.
    Object& addPage(PAGE page) const;
};

void buildMapScene();

/// Camera, grid, background, weather, birds, clouds and the edit bar.
void buildWorld(const MapScene& scene);
/// The village HUD, the top menu, the build menu and the flying rewards.
void buildMainScreen(const MapScene& scene);
/// The tornado, its effects, the attack HUD, and the objective and result pages.
void buildAttack(const MapScene& scene);
void buildTutorial(const MapScene& scene);
/// The pages and overlays around the village.
void buildScreens(const MapScene& scene);

}  // namespace zephrun
