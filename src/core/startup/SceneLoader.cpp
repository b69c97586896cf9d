/*
 * Loads a scene in a routine that polls the progress and lets the new scene activate only after a
 * short pause.
 */
#include "core/startup/SceneLoader.h"

#include "core/startup/LoadingGame.h"
#include "platform/scene/Scenes.h"

namespace zephrun {

const std::string& SceneLoader::currentScene() {
    return Scenes::current();
}

void SceneLoader::LoadScene(const std::string& scene) {
    if (loadingSCene) return;
    // Set before the routine starts, so a second request cannot replace sceneToLoad.
    loadingSCene = true;
    sceneToLoad = scene;
    startRoutine(LoadNewScene());
}

Routine SceneLoader::LoadNewScene() {
    Scenes::prepare(sceneToLoad);
    while (Scenes::isLoading()) {
        const bool ready = Scenes::progress() >= Scenes::ReadyProgress;
        // Only the splash scene has the loading screen that setLoadingValue draws on.
        if (currentScene() == SCENE_SplashScene)
            LoadingGame::Instance().setLoadingValue(ready ? 1 : Scenes::progress());
        if (ready) {
            // Leaves the full bar visible for half a second before the scene changes.
            co_await realTime(0.5s);
            Scenes::allowActivation();
        }
        co_await realTime(0.01s);
    }
    loadingSCene = false;
}

}  // namespace zephrun
