/*
 * Prepares what the game needs to show levels: shared pictures, the catalogues of the built-in
 * levels and the overlay for downloads, all on one object kept across scenes. A catalogue is made
 * from a level's description and its bundle by buildCatalogue, which is also handed to
 * LoadAllAssets as a callback. Scenery is stored as a template and is placed only when that
 * template runs.
 */
#include <map>

#include "core/text/StringConstants.h"
#include "platform/data/Log.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Folders.h"
#include "scenes/loading/SplashScene.h"
#include "scenes/village/VillageScene.h"
#include "village/grid/Grid.h"
#include "village/levels/LoadAllAssets.h"
#include "village/levels/LoadAssetBundle.h"
#include "village/objects/BuildingController.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

/// The levels that ship with the game.
constexpr int BuiltInLevels = 5;
// Avatar pictures are numbered from 0 to 7, and the number is also the AVTAR_ID.
constexpr int AvatarCount = 8;

Color colorOf(LevelDescription::Colour colour) {
    return {colour.r, colour.g, colour.b, 1};
}

// Describes each kind once and places copies of it for the scenery items. The result owns its map
// and item list, so it stays usable after the level description is gone.
Template<Object> sceneryTemplate(const LevelDescription& level, const Bundle& bundle) {
    std::map<int, Template<BuildingController>> kinds;
    for (const auto& kind : level.kinds) kinds.emplace(kind.type, describeKind(kind, bundle, true).obj);
    return [kinds, scenery = level.scenery](Object& root) -> Object& {
        root.name = "Scenery";
        for (const LevelDescription::Scenery& item : scenery) {
            // An item whose type has no kind in the level makes at() throw, so the description
            // must list each type it places.
            Object& object = kinds.at(item.type).instantiate(&root).object();
            // The position comes from the grid at the moment the template runs, so the grid must
            // be set up by then.
            object.setPosition(Grid::Instance().ScreenToIsoPoints(item.row, item.col));
            if (item.flip) object.setScale({-1, 1});
        }
        return root;
    };
}

void addSharedPictures(LoadAllAssets& assets) {
    assets.defaultProfileImage = sprite("avatar/default");
    assets.coinsSprite = sprite("icon/coin");
    assets.energySprite = sprite("icon/energy");
    assets.starSprite = sprite("icon/star");
    assets.coinRewardImage = sprite("icon/coins-3");
    assets.energyRewardImage = sprite("icon/energy-3");
    assets.ingameGiftBoxIcon = sprite("icon/gift");
    for (int id = 0; id < AvatarCount; ++id) {
        assets.avtarImages.push_back({static_cast<AVTAR_ID>(id), sprite("avatar/" + std::to_string(id))});
    }
}

void addBuiltInLevels(LoadAllAssets& assets) {
    for (int level = 1; level <= BuiltInLevels; ++level) {
        const auto bundle = Bundle::fromFile(Resources::folder() + "/levels/xp" + std::to_string(level));
        // A missing bundle and an unreadable catalogue both end as null and are handled together
        // below.
        const auto catalogue = bundle ? assets.readCatalogue(level, *bundle) : nullptr;
        if (!catalogue) {
            Log::warning("The built-in level {} is unreadable and will be downloaded", level);
            // A failed level leaves no gap: if level 3 cannot be read, level 4 takes index 2. Look
            // levels up by their xp, not by position.
            continue;
        }
        catalogue->myAssetBundle = bundle;
        assets.buildings.push_back(catalogue);
    }
}

void addDownloadOverlay(LoadAssetBundle& loader) {
    loader.downloadUi = screenCanvas(loader.object(), "Download", CanvasOrder::Busy);
    loader.downloadUi->setEnabled(false);
    Object& screen = loader.downloadUi->object();
    dimmer(screen);
    Object& panel = popupPanel(screen, {560, 270});
    keepBobbing(picture(panel, "icon/map", at({0, 56}, {96, 96})).object(), {0, 8});
    Text& waiting = bodyText(panel, at({0, -16}, {460, 40}), 30);
    // The language may change while the overlay is hidden.
    panel.add<Animator>().play(
        Clip(0.2s).loop().event(0s, [&waiting] { waiting.setText(StringConstants::Please_wait); }));

    Object& frame = picture(panel, "ui/bar-back", at({0, -70}, {440, 36})).object();
    // The track inside the frame: 440 x 36 less 4 on each side leaves 432 x 28, so a full bar is
    // 432 wide.
    loader.parentImage = box(frame, "Room", filling(4));
    Image& bar = picture(*loader.parentImage, "ui/bar-fill", at(Anchor::Left, {0, 0}, {0, 28}));
    bar.color = Theme::Good;
    // The bar starts with no width; with its pivot on the left it grows to the right when it is
    // widened.
    loader.loadingBar = bar.object().setPivot(Anchor::Left);
}

}  // namespace

// Gathers everything a level needs into one record. The kinds are described here with false as the
// last argument, unlike those for the scenery.
BuildingsAsPerXp buildCatalogue(const LevelDescription& level, const Bundle& bundle) {
    BuildingsAsPerXp catalogue;
    catalogue.xp = level.xp;
    for (const auto& kind : level.kinds) catalogue.buildings.push_back(describeKind(kind, bundle, false));
    catalogue.bg = bundle.sprite(level.background);
    catalogue.bgPosition = pointOf(level.backgroundPosition);
    catalogue.cameraBounds = {pointOf(level.cameraMin), pointOf(level.cameraMax)};
    catalogue.seaColor = colorOf(level.sea.colour);
    catalogue.defaultDataFileName = level.defaultDataFileName;
    catalogue.staticObjects = sceneryTemplate(level, bundle);
    catalogue.tornadoColor = colorOf(level.tornadoColor);
    catalogue.blowingLeaves = colorOf(level.blowingLeaves);
    catalogue.environMent = static_cast<Envirnonment>(level.weather);
    catalogue.dustImage = bundle.sprite(level.dustPicture);
    catalogue.hasFlies = level.hasFlies;
    catalogue.seaObject = seaTemplate(level, bundle);
    return catalogue;
}

void buildLevelLoading() {
    Object& levels = Object::create("Levels");
    levels.keepAcrossScenes();
    auto& assets = levels.add<LoadAllAssets>();
    // Set before addBuiltInLevels, which asks the same object to read catalogues.
    assets.makeCatalogue = buildCatalogue;
    addSharedPictures(assets);
    addBuiltInLevels(assets);
    addDownloadOverlay(levels.add<LoadAssetBundle>());
}

}  // namespace zephrun
