#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class BuildingDetailHandler;
enum class BuildingType;

/// A strip of the objective's cards with their ticks and crosses, in the attack HUD or on the result page.
class BuildingHudController : public Component {
public:
    static inline Event<BuildingType, bool> updateUIAction;
    static inline Event<bool> objectiveCompleted;
    static void updateUIStatic(BuildingType type, bool isOpend) { updateUIAction.raise(type, isOpend); }
    static void objectiveCompletedStatic(bool completed) { objectiveCompleted.raise(completed); }

    std::vector<Ref<BuildingDetailHandler>> targets;
    /// One for each card; the crosses only with enableCross.
    std::vector<Ref<Object>> ticks, cross;
    bool enableCross = false;
    bool isResultSCreenUi = false;
    /// On the result page: a card for each chest, rather than one for the raid.
    bool isRaidUi = false;

    void updateUi(BuildingType type, bool isOpened);
    void objectiveCompletedCallback(bool completd);

protected:
    void onEnable() override;
    void onStep() override;
    void onDisable() override;

private:
    void setAttackModeUi();
    void setRaidModeUI();
    void fill(BuildingDetailHandler& card, BuildingType kind, int count, double reward) const;
    bool isDone(size_t card) const;
    Routine highligh();

    bool isObjectiveComplted = false;
};

}  // namespace zephrun
