#pragma once

#include <functional>

#include "core/base/Runtime.h"

/// The first scene: the logo, the loading screen, and the managers that last for the whole run.
namespace zephrun {

void buildSplashScene();

/// The logo's animation, which ends by calling `completed`.
Object& buildLogo(Object& parent, std::function<void()> completed);
/// The loading screen with the logo and the first-login menu.
void buildLoadingScreen();
void buildStopScreens();

// Each of these makes objects that are kept across scenes.
void buildSounds();
/// The request handler with its overlay, and the connection-error popup.
void buildBackEnd();
/// The level catalogues and their loader with its download overlay.
void buildLevelLoading();
void buildDefenceInventory();
/// The managers of ads, analytics, sign-in, achievements, reminders, the store and the languages.
void buildServices();

}  // namespace zephrun
