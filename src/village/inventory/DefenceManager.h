#pragma once

#include <array>

#include "core/base/Singleton.h"
#include "village/inventory/DEFENCE_ELEMENT.h"
#include "village/objects/PieceTemplate.h"

namespace zephrun {

class DefenceController;

using DefenceTemplate = PieceTemplate<DefenceController, DEFENCE_TYPE>;

struct DefenceIconData {
    DEFENCE_TYPE type = DEFENCE_TYPE::NONE;
    Sprite icon;
};

/// The defence inventories of the player and of the opponent, and how they get onto the map.
class DefenceManager : public Singleton<DefenceManager> {
public:
    using Inventory = std::vector<std::shared_ptr<DEFENCE_ELEMENT>>;

    /// The last id given to one of the player's records.
    static inline int64_t defenceId = 0;
    /// Seconds.
    static inline float tesla_Stun_Time = 2.5f;
    static inline int IMMIDIET_BOMBING_LIMIT = 5, FLYING_CHOPPER_LIMIT = 1, CHASING_BALLONS_LIMIT = 2,
                      NON_CROSSABBLE_WALLS_LIMIT = 100, EMPTY_CHEST_LIMIT = 2, TESLA_LIMIT = 2;
    static inline Inventory defenceElements, oppdefenceElements;

    std::vector<DefenceIconData> defenceIcons;
    std::vector<DefenceTemplate> defecenControllers;
    /// How many of each kind were placed on this device.
    std::array<int64_t, DefenceTypeCount> defenceUsedCount{};

    /// The "defenceData" blocks.
    static Json getJson();
    static Json getOppJson();
    static void setJson(const Json& node);
    static void setoppJson(const Json& node);

    /// Gives the record the next id.
    static void addDefenceElement(std::shared_ptr<DEFENCE_ELEMENT> element);
    static void removeDefenceElement(const std::shared_ptr<DEFENCE_ELEMENT>& element);
    /// In any state.
    static int getDefenceActualCount(DEFENCE_TYPE type);
    /// In stock, of all kinds.
    static int getDefenceAvialbaleCount();
    /// In stock, and placed.
    static std::array<int, 2> getDefenceCounts(DEFENCE_TYPE type);
    /// The first in stock, or none.
    static std::shared_ptr<DEFENCE_ELEMENT> getDefecnceData(DEFENCE_TYPE type);
    static int getLimit(DEFENCE_TYPE type);
    static std::string getDefenceNameString(DEFENCE_TYPE type);
    static std::string getDefenceNameEnglish(DEFENCE_TYPE type);

    /// The kind's template, or none.
    const DefenceTemplate* getDefenceController(DEFENCE_TYPE type) const;
    /// Counts a confirmed purchase towards the kind's achievement.
    void defenceElementPlanted(DEFENCE_TYPE type);
    void loaDdefenceUsedCount();
    void saveDefenceUsedCount() const;
    /// A spent defence is shown this once and then dropped from the inventory.
    void addPlayerDefenceObjects(bool isRaid);
    void addOppDefenceObjects(bool isRaid);
    /// Applies the defence text of a report of an attack on the player. Text that is no JSON changes nothing.
    void setNotificationDataOfUser(const std::string& data);

protected:
    void onStart() override { loaDdefenceUsedCount(); }

private:
    bool place(const std::shared_ptr<DEFENCE_ELEMENT>& element) const;
    static void updateBuildingAnimatorsFromNotification(const DEFENCE_ELEMENT& element);
};

}  // namespace zephrun
