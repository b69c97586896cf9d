/*
 * Builds the sounds, back end, levels and services before the screens.
 */
#include "scenes/loading/SplashScene.h"

namespace zephrun {

void buildSplashScene() {
    buildSounds();
    buildBackEnd();
    buildLevelLoading();
    buildDefenceInventory();
    buildServices();

    buildLoadingScreen();
    buildStopScreens();
}

}  // namespace zephrun
