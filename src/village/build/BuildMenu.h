#pragma once

#include "core/base/Runtime.h"
#include "village/build/BULID_TAB.h"

namespace zephrun {

class BuildingDetailHandler;
class DefenceMenuItem;
enum class BuildingType;
enum class DEFENCE_TYPE;

/// The page on which buildings are bought and repaired and defences are taken out. It only puts the new object on
/// the map; the edit bar completes the purchase.
class BuildMenu : public Component {
public:
    static constexpr int maxBuildings = 5;
    static inline BULID_TAB selecctedTab = BULID_TAB::TAB_BUILDINGS;
    static inline Event<> closeEvent;

    static void openTab(BULID_TAB tab);
    static void closeStatic() { closeEvent.raise(); }

    std::vector<Ref<BuildingDetailHandler>> buildingDetails;
    std::vector<Ref<DefenceMenuItem>> defenceItems;
    /// Its parent is the badge.
    Ref<Text> defenceCountText;
    Ref<Text> defenceTabText, buildingsTabText;
    Ref<Image> defenceTabImage, BuildMenuTabImage;
    Ref<Object> childMenu, defenceMenu, buildinsMenu;
    Sprite normalButtonSprite, repairButonSprite;
    Color normalBgColor, completeBgColor, selectedTabColor, normalTabColor;

    void changeTab(BULID_TAB tab);
    /// Repairs the kind when one of it is damaged, and otherwise buys one more.
    void BuildFactory(BuildingType id);
    void buildDefence(DEFENCE_TYPE id);
    void Close();
    void setData();

protected:
    void onEnable() override;
    void onDisable() override { closeEvent.remove(*this); }

private:
    void fillCard(BuildingDetailHandler& card, BuildingType kind);
    /// Under an attack banner.
    void askToWait(BuildingType kind) const;
    Routine opening();
    Routine closing();

    RoutineHandle opening_, closing_;
};

}  // namespace zephrun
