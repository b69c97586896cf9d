#pragma once

#include "core/base/Runtime.h"
#include "village/objects/SpriteLayeringData.h"

namespace zephrun {

/// The scaffold, hammer and dust on a building that is being built or repaired.
class RepairSorting : public Component {
public:
    std::vector<SpriteLayeringData> spriteSortingData, particleRenderes;

    void enableRepairing();
    /// Leaves a hidden effect alone.
    void disableRepairing();
    void sortLayer(int SortingOrder, SortingLayer layer) const;

protected:
    void onDisable() override;

private:
    void fade(float alpha);
    Routine constructing();
    Routine disable();

    /// The fade that is under way, in or out.
    RoutineHandle repairing;
    bool isEnding = false;
};

}  // namespace zephrun
