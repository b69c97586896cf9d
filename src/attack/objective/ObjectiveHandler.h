#pragma once

#include <utility>

#include "core/base/Runtime.h"

namespace zephrun {

class BuildingController;
class BuildingDetailHandler;
enum class BuildingType;

/// What the current attack asks for (class-wide), and the page that announces it.
class ObjectiveHandler : public Component {
public:
    using Buildings = std::vector<Ref<BuildingController>>;

    /// In an objective's list, in place of a kind.
    static constexpr int RaidCode = 10;
    /// One for each kind of building.
    static constexpr int MostTargets = 5;

    /// Each target kind once, with the count to destroy, in the objective's order.
    static inline std::vector<std::pair<BuildingType, int>> targets;
    /// The seconds that were left when the objective ended the attack early; otherwise 0.
    static inline float timeOfObjectiveCompleted = 0;
    static inline Event<bool> switchUiEvent;

    /// Starts an attack. The list holds the kinds to destroy, or RaidCode.
    static void setJson(const Json& objective);
    /// Does nothing for a kind that is a target already.
    static void addTarget(BuildingType kind, int count = 1);
    static bool isObjectiveCompleted();
    static bool isTargetAvailable(BuildingType kind);
    /// The undamaged objects of all target kinds.
    static int countOfRemainingBuildings();
    /// The number of unmet targets.
    static int getBuildingCount();
    static int getCountOfType(BuildingType kind, const Buildings& buildings);
    /// How many of the list are of an unmet target kind. Empties the list.
    static int getCountOFBuildingsOnScreen(Buildings& buildings);
    /// The kind that the guide arrow looks for, before and after the objective is met.
    static BuildingType getBuildingType();
    static BuildingType getBuildingTypeObjectiveCompleted();
    static void setTimeForObjectiveCompleted(float seconds) { timeOfObjectiveCompleted = seconds; }
    static void SwitchuiStatic(bool value);
    static bool containsValue(int value, const std::vector<int>& list);

    /// What slides between the three positions.
    Ref<Object> panel;
    Ref<Object> startPostion, stopPostion, endPostion;
    std::vector<Ref<BuildingDetailHandler>> detailsHandler;
    /// More than the usual cards are dealt only for as many targets; then their row may have to shrink.
    size_t usualCards = 3, cardsAtFullSize = 4;
    Ref<Object> cardRow;
    Ref<Object> TitleObject, raidObject;
    Ref<Text> titleText, raidtext, multiplierText;
    Ref<Image> titleBg;
    Sprite normalTitleBg, raidTitleBg;
    Ref<TweenAnimation> titleTextTwin;

    /// Turns the title into the kind of the attack, once a card has arrived.
    void Switchui(bool value);

protected:
    void onEnable() override;
    void onDisable() override { switchUiEvent.remove(*this); }

private:
    size_t cardsDealt() const;
    void dealCards();
    Routine startAnim(int counter);
    Routine enableData();
    Routine scaleTitle();
    void startPlay();
};

}  // namespace zephrun
