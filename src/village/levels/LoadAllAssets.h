#pragma once

#include <span>

#include "core/base/Singleton.h"
#include "core/records/AvtarImage.h"
#include "village/levels/BuildingsAsPerXp.h"

namespace zephrun {

struct LevelDescription;

/// The catalogues of the levels at hand, the one in use, and the pictures that all screens share.
class LoadAllAssets : public Singleton<LoadAllAssets> {
public:
    /// The data folder, with a closing "/".
    static inline std::string FilePath;

    Sprite defaultProfileImage, coinsSprite, energySprite, starSprite, transparant;
    Sprite coinRewardImage, energyRewardImage, ingameGiftBoxIcon;
    std::vector<AvtarImage> avtarImages;
    /// Those that ship with the game, then the downloaded ones.
    std::vector<std::shared_ptr<BuildingsAsPerXp>> buildings;
    /// Makes the templates of a level from its description and the pictures of its bundle.
    std::function<BuildingsAsPerXp(const LevelDescription&, const Bundle&)> makeCatalogue;

    static Sprite DefaultProfileImage() { return Instance().defaultProfileImage; }
    static Sprite StarImage() { return Instance().starSprite; }
    /// An image with this picture shows nothing.
    static Sprite Transparant() { return Instance().transparant; }
    static Sprite CoinImage() { return Instance().coinsSprite; }
    static Sprite EnergyImage() { return Instance().energySprite; }
    static Sprite CoinRewardImage() { return Instance().coinRewardImage; }
    static Sprite EnergyRewardImage() { return Instance().energyRewardImage; }
    static Sprite IngameGiftBoxIcon() { return Instance().ingameGiftBoxIcon; }
    Sprite getAvtarImage(AVTAR_ID id) const;

    /// The level's catalogue in a bundle; none when it or its background is missing or unsound.
    std::shared_ptr<BuildingsAsPerXp> readCatalogue(int level, const Bundle& bundle) const;
    /// None before a level is loaded.
    BuildingsAsPerXp* CurrenAssetData() const { return currentAssetData; }
    /// Makes the level's catalogue the current one; false when it is not at hand.
    bool loadCurrentAssetData(int level);
    BuildingsAsPerXp* getCurrentAssetData(int level) const;

    /// The kind's template, or none.
    const BuildingTemplate* getBuildingObj(BuildingType kind) const;
    Sprite getBuildingIcon(BuildingType kind, bool isDamaged) const;
    std::span<const BuildingDetail> getCurrentBuildings(int level = 0) const;
    Color getTornadoColor() const;
    Color getBlowingLeavesColor() const;
    Sprite getCurrentDustSprite() const;
    bool hasFlies() const;

protected:
    void onCreate() override;

private:
    const BuildingDetail* findKind(BuildingType kind) const;

    BuildingsAsPerXp* currentAssetData = nullptr;
};

}  // namespace zephrun
