#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

/// Loads one scene at a time, and shows the progress on the loading screen.
class SceneLoader : public Singleton<SceneLoader> {
public:
    static inline const std::string SCENE_GAMEPLAY = "MapScene";
    static inline const std::string SCENE_SplashScene = "SplashScene";

    /// The scene that is up.
    static const std::string& currentScene();

    /// Ignored while another load runs.
    void LoadScene(const std::string& scene);
    bool LoadingScene() const { return loadingSCene; }

private:
    Routine LoadNewScene();

    std::string sceneToLoad;
    bool loadingSCene = false;
};

}  // namespace zephrun
