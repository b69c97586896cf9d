#pragma once

#include "core/base/Runtime.h"
#include "core/tutorial/ACTION_TO_DO.h"

namespace zephrun {

enum class BuildingType;

/// One object of the tutorial's map.
struct FactoriesToBuild {
    BuildingType type{};
    int row = 0;
    int col = 0;
};

/// How one step of the tutorial is shown.
struct FtueData {
    ACTION_TO_DO action = ACTION_TO_DO::WELCOME_HELP;
    /// What the backdrop leaves uncovered.
    Ref<Object> actionObjctRect;
    std::vector<FactoriesToBuild> factoriesToBuild;
    float delay = 0;
    /// The help screen, rather than the action prompt.
    bool showUi = true;
    bool hasOkButtonOn = true;
    bool hasBlackAplha = true;
    bool enableHelperActionCanvas = false;
    /// Where the hand points, and its turn in degrees.
    Ref<Object> handObjectRectTransorm;
    float rotation = 0;
};

}  // namespace zephrun
