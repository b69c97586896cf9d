/*
 * Turns a level number into a running map. A level whose catalogue is already at hand starts at
 * once; otherwise a routine tries two addresses, or a local file, unpacks the bundle and adds its
 * catalogue to the list in LoadAllAssets. Both ways end in startPlay, which hands the map data to
 * the grid and then opens the scene or restarts the engine. If no usable bundle is found, the
 * connection popup receives the request's details instead.
 */
#include "village/levels/LoadAssetBundle.h"

#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/requests/Zip.h"
#include "core/engine/GameEngine.h"
#include "core/startup/SceneLoader.h"
#include "formats/LevelDescription.h"
#include "platform/data/Log.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/BundleCache.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Canvas.h"
#include "sdk/Settings.h"
#include "village/grid/Grid.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

/// The first level that does not ship with the game.
constexpr int FirstDownloadedLevel = 6;
/// Cached levels further than this below the one being loaded are removed.
constexpr int KeptLevels = 6;

std::string bundleName(int level) {
    return "xp" + std::to_string(level);
}

Json readMapData(const Bundle& bundle, const BuildingsAsPerXp& catalogue) {
    // Data that is missing or unreadable leaves a null map, not an empty object, which is how
    // unpack knows to refuse the bundle.
    const Json cells = Zip::readObject(bundle.read(catalogue.defaultDataFileName).value_or("")).value_or(Json());
    // It is kept for the run. Copies of a Json share their memory, and most cells are like the one before.
    Json map = cells.isObject() ? Json::object() : Json(), last;
    // When the flags equal the previous ones, the earlier value is stored again and its memory
    // shared; otherwise they become the new value to compare with. Flags A, A, B under three keys
    // thus keep two values in memory.
    for (const auto& [key, flags] : cells.members()) map.set(key, flags == last ? last : last = flags);
    return map;
}

/// The level's catalogue with its map data; none when the bundle lacks either.
std::shared_ptr<BuildingsAsPerXp> unpack(int level, const Bundle& bundle) {
    std::shared_ptr<BuildingsAsPerXp> catalogue = LoadAllAssets::Instance().readCatalogue(level, bundle);
    if (catalogue) catalogue->mapData = readMapData(bundle, *catalogue);
    return catalogue && catalogue->mapData.isObject() ? catalogue : nullptr;
}

}  // namespace

void LoadAssetBundle::onCreate() {
    SERVER_PATH_1 = Settings::current().bundleUrl;
    SERVER_PATH_2 = Settings::current().bundleFallbackUrl;
    localPath = DataFolder::path("AssetBundles/levels/");
}

void LoadAssetBundle::setkeyHashOnlineConfig(const Json& array) {
    for (const Json& entry : array.items()) keyHashesOnline.emplace(entry["xp"].asInt(), entry["hash"].asString());
}

std::string LoadAssetBundle::getKeyHashForAssetBundle(int level) {
    const auto found = keyHashesOnline.find(level);
    return found == keyHashesOnline.end() ? std::string() : found->second;
}

int LoadAssetBundle::mapOfLevel(int XpLevel) {
    // Levels 1 to 15 keep their number, and 17 gives 17 % 15 = 2. The lower bound of 1 catches a
    // remainder of 0, as for level 30.
    return std::max(1, XpLevel > LevelDescription::LevelCount ? XpLevel % LevelDescription::LevelCount : XpLevel);
}

void LoadAssetBundle::setProgressValue(float value) {
    progressValue = value;
    // The value is a share of the parent's width: 0.5 in a parent 400 wide makes the bar 200 wide.
    loadingBar->setSize({value * parentImage->size().x, loadingBar->size().y});
}

void LoadAssetBundle::loadAssetBundle(int XpLevel, State state, bool isLevelUP) {
    loadingContent = true;
    // The latest wish counts; an earlier download would otherwise start play a second time.
    stopAllRoutines();
    // A download that was just stopped no longer reaches its own line that hides this panel.
    downloadUi->setEnabled(false);
    const int level = mapOfLevel(XpLevel);
    if (LoadAllAssets::Instance().loadCurrentAssetData(level)) return startPlay(state, isLevelUP);
    startRoutine(DownloadAsssetBundleFromServer(level, state, isLevelUP));
}

Routine LoadAssetBundle::DownloadAsssetBundleFromServer(int level, State state, bool isLevelUP) {
    const std::string name = bundleName(level);
    const auto isCached = [level](const std::string& url) {
        // The version is part of the question, so a bundle cached under another hash does not
        // count.
        return BundleCache::has(url, getKeyHashForAssetBundle(level));
    };
    std::string urls[] = {SERVER_PATH_1 + name, SERVER_PATH_2 + name};
    // What once came from the fallback is not fetched again.
    if (!isCached(urls[0]) && isCached(urls[1])) std::swap(urls[0], urls[1]);
    // After the swap the first address is the cached one if either is, so the panel shows only
    // when neither is.
    downloadUi->setEnabled(!isCached(urls[0]));
    clearPrevCachedVersions(level, KeptLevels);

    std::shared_ptr<BuildingsAsPerXp> catalogue;
    BundleFetch fetch;
    fetch.version = getKeyHashForAssetBundle(level);
    fetch.onProgress = [this](float progress) { setProgressValue(progress); };
    // Judging a bundle already unpacks it, so the result is kept for use below. The reference is
    // good because the catalogue lives in the routine's frame, alongside the fetch.
    fetch.accept = [&catalogue, level](const Bundle& bundle) { return (catalogue = unpack(level, bundle)) != nullptr; };
    if (enableServer) {
        for (const std::string& url : urls) {
            setProgressValue(0);
            fetch.url = url;
            co_await fetch.run();
            if (fetch.bundle) break;
        }
    } else {
        fetch.bundle = Bundle::fromFile(localPath + name);
    }

    downloadUi->setEnabled(false);
    // A bundle from a local file never passed through accept and is unpacked here.
    if (fetch.bundle && !catalogue) catalogue = unpack(level, *fetch.bundle);
    if (fetch.bundle && catalogue) {
        catalogue->myAssetBundle = fetch.bundle;
        loadXpDetail(std::move(catalogue), state, isLevelUP);
    } else {
        const FAILED_ASSET_BUNDLE_DATA failed{level, state, isLevelUP};
        ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::CAN_NOT_REACH, {}, failed);
    }
}

void LoadAssetBundle::clearPrevCachedVersions(int level, int distance) {
    // Loading level 14 with a distance of 6 clears levels 6 and 7 and keeps 8 onwards; up to level
    // 12 nothing is cleared.
    for (int old = FirstDownloadedLevel; old < level - distance; ++old) {
        for (const std::string& url : {SERVER_PATH_1 + bundleName(old), SERVER_PATH_2 + bundleName(old)}) {
            if (BundleCache::has(url, getKeyHashForAssetBundle(old))) BundleCache::remove(url);
        }
    }
}

void LoadAssetBundle::loadXpDetail(std::shared_ptr<BuildingsAsPerXp> catalogue, State state, bool isLevelUP) {
    LoadAllAssets& assets = LoadAllAssets::Instance();
    // Has to come before the next call, which searches this list, and startPlay in turn relies on
    // a current catalogue.
    assets.buildings.push_back(catalogue);
    assets.loadCurrentAssetData(catalogue->xp);
    startPlay(state, isLevelUP);
}

void LoadAssetBundle::startPlay(State state, bool isLevelUP) {
    // Dereferenced unchecked: callers must have made a catalogue current first.
    BuildingsAsPerXp& level = *LoadAllAssets::Instance().CurrenAssetData();
    // Downloaded levels arrive with their map data; for others it is unpacked on first play, which
    // needs their bundle to be set.
    if (level.mapData.isNull()) level.mapData = readMapData(*level.myAssetBundle, level);
    Grid::MapData = level.mapData;

    if (state == State::State_None) SceneLoader::Instance().LoadScene(SceneLoader::SCENE_GAMEPLAY);
    if (state != State::State_Go_To_Play && state != State::State_Go_To_Main_Menu) return;
    GameEngine& engine = GameEngine::Instance();
    engine.resetEngine();
    // The level-up flag is passed on only when going to the main menu.
    engine.CustomStart(state, isLevelUP && state == State::State_Go_To_Main_Menu);
}

}  // namespace zephrun
