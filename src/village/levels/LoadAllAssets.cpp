/*
 * Keeps the catalogues in a list and points currentAssetData at one of them, from which the
 * lookups of templates, icons and colours are answered. Reading a catalogue from a bundle does not
 * add it: it has to be in the list before loadCurrentAssetData can find it. Until a level is
 * current, these lookups give null, white or false.
 */
#include "village/levels/LoadAllAssets.h"

#include "backend/requests/Zip.h"
#include "core/util/Util.h"
#include "formats/LevelDescription.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Folders.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun {

void LoadAllAssets::onCreate() {
    FilePath = DataFolder::path();
}

Sprite LoadAllAssets::getAvtarImage(AVTAR_ID id) const {
    const auto found = std::ranges::find(avtarImages, id, &AvtarImage::type);
    return found == avtarImages.end() ? defaultProfileImage : found->icon;
}

std::shared_ptr<BuildingsAsPerXp> LoadAllAssets::readCatalogue(int level, const Bundle& bundle) const {
    // A file that is missing or does not parse goes on as an empty value, so that the one check
    // below refuses every case.
    const std::optional<Json> json = Json::parse(bundle.read(LevelDescription::fileName(level)).value_or(""));
    const std::optional<LevelDescription> description = LevelDescription::read(json.value_or(Json()));
    // A bundle asked for as level 8 but describing level 7 is refused; it would be listed as 7,
    // and a search for 8 would still fail.
    if (!description || description->xp != level || !bundle.sprite(description->background)) return nullptr;
    return std::make_shared<BuildingsAsPerXp>(makeCatalogue(*description, bundle));
}

BuildingsAsPerXp* LoadAllAssets::getCurrentAssetData(int level) const {
    const auto found = std::ranges::find(buildings, level, &BuildingsAsPerXp::xp);
    // The list owns each catalogue through a shared_ptr, so this pointer stays good when the list
    // grows, but not when the entry is removed.
    return found == buildings.end() ? nullptr : found->get();
}

bool LoadAllAssets::loadCurrentAssetData(int level) {
    BuildingsAsPerXp* catalogue = getCurrentAssetData(level);
    // While another level downloads, the map on screen goes on using its own.
    if (!catalogue) return false;
    currentAssetData = catalogue;
    // Cleared only on success; after a failed search the flag stays up for the download that
    // follows.
    LoadAssetBundle::Instance().loadingContent = false;
    return true;
}

std::span<const BuildingDetail> LoadAllAssets::getCurrentBuildings(int /*level*/) const {
    if (!currentAssetData) return {};
    return currentAssetData->buildings;
}

const BuildingDetail* LoadAllAssets::findKind(BuildingType kind) const {
    const std::span<const BuildingDetail> kinds = getCurrentBuildings();
    const auto found = std::ranges::find(kinds, kind, &BuildingDetail::type);
    return found == kinds.end() ? nullptr : &*found;
}

const BuildingTemplate* LoadAllAssets::getBuildingObj(BuildingType kind) const {
    const BuildingDetail* detail = findKind(kind);
    return detail ? &detail->obj : nullptr;
}

Sprite LoadAllAssets::getBuildingIcon(BuildingType kind, bool isDamaged) const {
    const BuildingDetail* detail = findKind(kind);
    if (!detail) return nullptr;
    // A kind that is no building, or a building without a damaged picture, keeps its ordinary
    // icon.
    return isDamaged && Util::isBuilding(kind) && detail->damagedIcon ? detail->damagedIcon : detail->icon;
}

Color LoadAllAssets::getTornadoColor() const {
    return currentAssetData ? currentAssetData->tornadoColor : Colors::White;
}

Color LoadAllAssets::getBlowingLeavesColor() const {
    return currentAssetData ? currentAssetData->blowingLeaves : Colors::White;
}

Sprite LoadAllAssets::getCurrentDustSprite() const {
    return currentAssetData ? currentAssetData->dustImage : nullptr;
}

bool LoadAllAssets::hasFlies() const {
    return currentAssetData && currentAssetData->hasFlies;
}

}  // namespace zephrun
