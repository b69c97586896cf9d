#pragma once

#include <map>

#include "core/base/Singleton.h"
#include "core/engine/State.h"

namespace zephrun {

struct BuildingsAsPerXp;

/// Gets a level's catalogue and map data ready, from the game, the cache or the network, and then starts play on it.
class LoadAssetBundle : public Singleton<LoadAssetBundle> {
public:
    /// The download address and its fallback, from the settings.
    static inline std::string SERVER_PATH_1, SERVER_PATH_2;
    /// Each level's bundle version.
    static inline std::map<int, std::string> keyHashesOnline;
    static inline std::string localPath;

    Ref<Canvas> downloadUi;
    Ref<Object> loadingBar, parentImage;
    /// False takes the bundles from files in localPath.
    bool enableServer = true;
    /// From the start of a load until its catalogue is the current one.
    bool loadingContent = false;

    /// Records the versions of "AssetHashSet"; a level keeps the first that it was given.
    static void setkeyHashOnlineConfig(const Json& array);
    static std::string getKeyHashForAssetBundle(int level);
    /// Which of the fifteen maps a level plays on.
    static int mapOfLevel(int XpLevel);

    /// State_None opens the map scene; the two "go to" states restart the engine.
    void loadAssetBundle(int XpLevel, State state, bool isLevelUP = false);
    float ProgressValue() const { return progressValue; }
    void setProgressValue(float value);

protected:
    void onCreate() override;

private:
    Routine DownloadAsssetBundleFromServer(int level, State state, bool isLevelUP);
    static void clearPrevCachedVersions(int level, int distance);
    void loadXpDetail(std::shared_ptr<BuildingsAsPerXp> catalogue, State state, bool isLevelUP);
    static void startPlay(State state, bool isLevelUP);

    float progressValue = 0;
};

}  // namespace zephrun
